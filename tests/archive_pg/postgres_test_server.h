#pragma once

#include <QString>
#include <QTemporaryDir>

namespace velmora::test {

// The connection string of the suite's PostgreSQL server (the CTest fixture started by
// scripts/postgres-for-tests); empty, with a failure added, when there is none.
QString SuiteServerConninfo();

// A database of its own on the suite's server for one test, dropped at the end.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    bool ready() const { return !conninfo_.isEmpty(); }
    const QString& conninfo() const { return conninfo_; }
    const QString& name() const { return name_; }

private:
    QString server_;
    QString name_;
    QString conninfo_;
};

// A PostgreSQL server of the test's own, that the test may stop and start again; gone at the end.
class OwnServer {
public:
    OwnServer();
    ~OwnServer();
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

    bool ready() const { return !conninfo_.isEmpty(); }
    const QString& conninfo() const { return conninfo_; }
    bool pause();   // the server goes away; its data stays
    bool resume();  // back, on the same port

private:
    bool run(const QString& command);

    QTemporaryDir folder_;
    QString conninfo_;
};

// Runs one SQL statement on a server or database and gives the first column of the first row
// (empty when there is none or it failed; *ok says which).
QString QueryValue(const QString& conninfo, const QString& sql, bool* ok = nullptr);

}  // namespace velmora::test
