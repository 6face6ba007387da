/*
 * Counts pings and distinct installs per day. `telemetry_seen` tells whether an install hash is
 * new for the day, and that answer feeds the totals in `telemetry_daily`; one transaction keeps
 * the two in step.
 */
#include "store/sqlite_stores.h"

namespace quillet::store {

void SqliteTelemetryStore::record(const TelemetryPing& p) {
  auto lock = db_.lock();
  db_.exec("BEGIN IMMEDIATE");
  try {
    Statement seen(db_.raw(), "INSERT INTO telemetry_seen (day, install_hash) VALUES (?1, ?2) ON CONFLICT DO NOTHING");
    seen.bind(1, p.day).bind_blob(2, p.install_hash).run();
    // 1 when the row was new, 0 when the conflict skipped it; read now because the DELETE resets
    // it. An install that pings twice in a day under the same app, version, os and arch adds 1 and
    // then 0, giving 2 pings and 1 install.
    int64_t first_today = db_.changes();
    // Only today's set is needed to count distinct installs; older ones are dropped.
    Statement old(db_.raw(), "DELETE FROM telemetry_seen WHERE day < ?1");
    // Days are compared as text, so they must sort in date order.
    old.bind(1, p.day).run();
    Statement count(db_.raw(),
                    "INSERT INTO telemetry_daily (day, app, app_version, os, arch, pings, installs) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, 1, ?6) "
                    "ON CONFLICT (day, app, app_version, os, arch) DO UPDATE SET pings = pings + 1, "
                    "installs = installs + excluded.installs");
    count.bind(1, p.day).bind(2, p.app).bind(3, p.app_version).bind(4, p.os).bind(5, p.arch).bind(6, first_today);
    count.run();
    db_.exec("COMMIT");
  } catch (...) {
    // Also takes back the `telemetry_seen` row, so a repeated ping still counts as a new install.
    db_.exec("ROLLBACK");
    throw;
  }
}

std::vector<TelemetryCount> SqliteTelemetryStore::counts() {
  auto lock = db_.lock();
  Statement st(db_.raw(),
               "SELECT day, app, app_version, os, arch, pings, installs FROM telemetry_daily ORDER BY day, app, "
               "app_version, os, arch");
  std::vector<TelemetryCount> out;
  while (st.step())
    out.push_back({st.column_text(0), st.column_text(1), st.column_text(2), st.column_text(3), st.column_text(4),
                   st.column_int(5), st.column_int(6)});
  return out;
}

}  // namespace quillet::store
