// The two exports as the user receives them: the exact file texts, the
// records they carry, and a CSV reader of the tests' own to read them back.

const RECOMMENDATIONS_TEXT = [
  "action,ticker,quantity,rationale,estimated_cash_effect,risk_notes",
  '"BUY","VTI","0.072","Use new deposits toward Balanced core allocation.","-$20.00","Trend filter passed; fractional-share simulation only."',
  '"HOLD","QQQM","0.220","Tactical sleeve is already near target.","$0.00","Do not add while volatility scaling is elevated."',
].join("\n");

const TICKETS_TEXT = [
  "ticket_id,ticker,action,order_type,quantity_kind,amount,limit_price,time_in_force,review,risk_notes",
  '"QQQM-01","QQQM","BUY","Limit","Dollars","$25.00","$221.65","Good for day","Trade -> Buy -> Dollars -> Limit -> Review","Tactical sleeve; keep below profile cap."',
  '"VTI-02","VTI","BUY","Limit","Dollars","$25.00","$277.09","Good for day","Trade -> Buy -> Dollars -> Limit -> Review","Core ETF ticket; paper recommendation only."',
].join("\n");

// Each export: the button that starts it (screen, accessible name, visible
// text), the file, and the records as the screens' datasets hold them, keyed
// by column name.
export const EXPORTS = [
  {
    screen: "recommendations",
    button: "Export CSV",
    buttonText: "Export CSV",
    fileName: "orvalis-recommendations.csv",
    size: 327,
    bytes: Buffer.from(RECOMMENDATIONS_TEXT, "utf8"),
    columns: ["action", "ticker", "quantity", "rationale", "estimated_cash_effect", "risk_notes"],
    records: [
      {
        action: "BUY",
        ticker: "VTI",
        quantity: "0.072",
        rationale: "Use new deposits toward Balanced core allocation.",
        estimated_cash_effect: "-$20.00",
        risk_notes: "Trend filter passed; fractional-share simulation only.",
      },
      {
        action: "HOLD",
        ticker: "QQQM",
        quantity: "0.220",
        rationale: "Tactical sleeve is already near target.",
        estimated_cash_effect: "$0.00",
        risk_notes: "Do not add while volatility scaling is elevated.",
      },
    ],
  },
  {
    screen: "agents",
    button: "Export Robinhood ticket CSV",
    buttonText: "Export Tickets",
    fileName: "orvalis-robinhood-tickets.csv",
    size: 426,
    bytes: Buffer.from(TICKETS_TEXT, "utf8"),
    columns: [
      "ticket_id",
      "ticker",
      "action",
      "order_type",
      "quantity_kind",
      "amount",
      "limit_price",
      "time_in_force",
      "review",
      "risk_notes",
    ],
    records: [
      {
        ticket_id: "QQQM-01",
        ticker: "QQQM",
        action: "BUY",
        order_type: "Limit",
        quantity_kind: "Dollars",
        amount: "$25.00",
        limit_price: "$221.65",
        time_in_force: "Good for day",
        review: "Trade -> Buy -> Dollars -> Limit -> Review",
        risk_notes: "Tactical sleeve; keep below profile cap.",
      },
      {
        ticket_id: "VTI-02",
        ticker: "VTI",
        action: "BUY",
        order_type: "Limit",
        quantity_kind: "Dollars",
        amount: "$25.00",
        limit_price: "$277.09",
        time_in_force: "Good for day",
        review: "Trade -> Buy -> Dollars -> Limit -> Review",
        risk_notes: "Core ETF ticket; paper recommendation only.",
      },
    ],
  },
];

// Reads CSV as RFC 4180 has it, with a bare line feed ending each line:
// a field is either plain text up to the next comma or line feed, or quoted,
// where a doubled quote stands for one quote and commas and line feeds are
// text. Anything else (a stray quote, text after a closing quote, an
// unclosed quote) is an error, so a damaged file cannot read as a good one.
// A carriage return is ordinary text and would show up inside a field.
export function readCsv(text) {
  const records = [];
  let record = [];
  let i = 0;
  const fail = (what) => {
    throw new Error(`CSV: ${what} at offset ${i}`);
  };
  for (;;) {
    let field = "";
    if (text[i] === '"') {
      i += 1;
      for (;;) {
        if (i >= text.length) fail("unclosed quote");
        if (text[i] === '"') {
          if (text[i + 1] === '"') {
            field += '"';
            i += 2;
            continue;
          }
          i += 1;
          break;
        }
        field += text[i];
        i += 1;
      }
      if (i < text.length && text[i] !== "," && text[i] !== "\n")
        fail("text after a closing quote");
    } else {
      while (i < text.length && text[i] !== "," && text[i] !== "\n") {
        if (text[i] === '"') fail("quote inside a plain field");
        field += text[i];
        i += 1;
      }
    }
    record.push(field);
    if (i >= text.length) {
      records.push(record);
      return records;
    }
    if (text[i] === "\n") {
      records.push(record);
      record = [];
    }
    i += 1;
  }
}

// The records of a read file as objects keyed by the header's names.
export function keyedRecords([header, ...rows]) {
  return rows.map((row) => {
    if (row.length !== header.length)
      throw new Error(`CSV: ${row.length} fields under ${header.length} columns`);
    return Object.fromEntries(header.map((name, index) => [name, row[index]]));
  });
}
