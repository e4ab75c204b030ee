// What local_security_posture answers: the five booleans as one compact
// JSON object, in this key order, 147 bytes.
export const POSTURE =
  '{"offline_by_default":true,"stores_brokerage_credentials":false,"executes_live_trades":false,"uses_cloud_database":false,"telemetry_enabled":false}';
