import type { OrderTicket } from "../screens/agents";
import type { Recommendation } from "../screens/recommendations";

export interface CsvExport<T> {
  fileName: string;
  header: string;
  // Record fields in column order; the header names them in snake_case.
  fields: readonly (keyof T)[];
}

export const RECOMMENDATIONS_EXPORT: CsvExport<Recommendation> = {
  fileName: "orvalis-recommendations.csv",
  header: "action,ticker,quantity,rationale,estimated_cash_effect,risk_notes",
  fields: ["action", "ticker", "quantity", "rationale", "cashEffect", "riskNotes"],
};

export const TICKETS_EXPORT: CsvExport<OrderTicket> = {
  fileName: "orvalis-robinhood-tickets.csv",
  header: "ticket_id,ticker,action,order_type,quantity_kind,amount,limit_price,time_in_force,review,risk_notes",
  fields: [
    "ticketId",
    "ticker",
    "action",
    "orderType",
    "quantityKind",
    "amount",
    "limitPrice",
    "timeInForce",
    "review",
    "riskNotes",
  ],
};
