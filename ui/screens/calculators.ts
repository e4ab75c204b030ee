// Deposits per month at a weekly frequency; applied whatever frequency the
// planner's select shows.
export const MONTHLY_FACTOR = 4.333;

export interface DepositFigures {
  monthlyFlow: string;
  totalContributions: string;
}

// toFixed is the display rule: nearest, ties away from zero, "-0.00" for a
// small negative, no sign for negative zero, NaN/Infinity spelled out.
export function depositFigures(deposit: number, horizonMonths: number): DepositFigures {
  const monthly = deposit * MONTHLY_FACTOR;
  const total = monthly * horizonMonths;
  return {
    monthlyFlow: `$${monthly.toFixed(2)}`,
    totalContributions: `$${total.toFixed(0)}`,
  };
}

export interface OptionFigures {
  monthlyYield: string;
  annualizedYield: string;
  breakeven: string;
}

// The ratio is rounded to four decimals as text before it is scaled, so the
// annualized figure is twelve times the monthly figure as displayed.
export function optionFigures(premium: number, underlying: number): OptionFigures {
  const ratio = Number((premium / underlying).toFixed(4));
  return {
    monthlyYield: `${(ratio * 100).toFixed(2)}%`,
    annualizedYield: `${(ratio * 1200).toFixed(1)}%`,
    breakeven: `$${(underlying - premium).toFixed(2)}`,
  };
}
