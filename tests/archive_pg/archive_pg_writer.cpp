// One station writing entries into a PostgreSQL archive as fast as it can, for the test of two
// stations at once: archive_pg_writer CONNINFO STATION COUNT SHARED.
// Entry i of station S has uid "S-i" and the serials of one of ten installations (i % 10), the
// same ten for every station, so that two writers race to make each installation. The first
// SHARED entries are also written under uids "shared-i" that every writer sends alike: each must
// be kept once. Exits 0 when every write was taken by the server, else 1 with the reason.
#include "archive/archive_location.h"
#include "archive/archive_store.h"
#include "archive_test_entries.h"

#include <QCoreApplication>

#include <cstdio>

using namespace velmora::archive;

namespace {

Entry EntryFor(const QString& uid, int i)
{
    Entry entry = velmora::test::SampleEntry(Operation::Write, static_cast<quint32>(i));
    entry.uid = uid;
    const quint32 installation = static_cast<quint32>(i % 10);
    entry.remotes = {0x100000u + installation, 0x200000u + installation};
    entry.tokens = {0x300000u + installation};
    return entry;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: archive_pg_writer CONNINFO STATION COUNT SHARED\n");
        return 2;
    }
    Location location;
    location.kind = Location::Kind::Postgresql;
    location.target = args[1];  // no outbox: a write the server does not take must show
    QStringList warnings;
    QString error;
    std::unique_ptr<Store> store = Store::open(location, &warnings, &error);
    if (!store) {
        std::fprintf(stderr, "open: %s\n", qPrintable(error));
        return 1;
    }
    const int count = args[3].toInt();
    const int shared = args[4].toInt();
    for (int i = 0; i < count; ++i) {
        Entry entry = EntryFor(QStringLiteral("%1-%2").arg(args[2]).arg(i), i);
        if (!store->add(entry, &error) || entry.id == 0) {
            std::fprintf(stderr, "entry %d: %s\n", i, qPrintable(error));
            return 1;
        }
        if (i < shared) {
            Entry same = EntryFor(QStringLiteral("shared-%1").arg(i), i);
            if (!store->add(same, &error) || same.id == 0) {
                std::fprintf(stderr, "shared entry %d: %s\n", i, qPrintable(error));
                return 1;
            }
        }
    }
    return 0;
}
