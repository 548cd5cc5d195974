#pragma once

// The administrator's log on a log of `rows` timed rows: the first screen, each filter
// change, the per-day counts and the top hosts, beside the sqlite3 tool running the same
// statements on the same file, for each index variant; the peak memory; and what each
// variant costs one logged navigation. Prints one table; 0 on success.
int runAdminLogBench(int rows);
