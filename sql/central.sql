-- The central visit log of Zelvo Browser, for PostgreSQL 13 and later.
--
-- Run once in the database the machines deliver to, as its owner:
--   psql -v ON_ERROR_STOP=1 -d zelvo -f central.sql
-- Running it again changes nothing.

SET client_min_messages = warning;

CREATE TABLE IF NOT EXISTS visits (
    machine    text        NOT NULL,
    seq        bigint      NOT NULL,
    user_name  text,
    visited_at timestamptz,
    address    text        NOT NULL,
    host       text,
    refused    boolean     NOT NULL,
    PRIMARY KEY (machine, seq)
);

CREATE INDEX IF NOT EXISTS visits_visited_at ON visits (visited_at);

-- The machines' group: it adds rows and reads back only their keys, which
-- INSERT ... ON CONFLICT (machine, seq) DO NOTHING needs. It cannot read the
-- addresses, and cannot change or delete a row.
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'zelvo_writer') THEN
        CREATE ROLE zelvo_writer NOLOGIN;
    END IF;
END
$$;

REVOKE ALL ON visits FROM zelvo_writer;
GRANT INSERT ON visits TO zelvo_writer;
GRANT SELECT (machine, seq) ON visits TO zelvo_writer;
