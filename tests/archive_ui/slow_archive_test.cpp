// The Archiwum window against an archive that answers every request late, as a workshop's
// server far away does: the window goes on handling events while the archive works, and the
// list costs one request whatever the number of installations in it.
#include "archive_ui/archive_window.h"

#include "archive/archive_store.h"
#include "archive_sample.h"
#include "support/fake_dialogs.h"

#include <gtest/gtest.h>

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

namespace velmora {
namespace {

using testing::FakeDialogs;

// What the window asked of the archive, counted on the archive's thread.
struct Asked {
    QAtomicInteger<int> find = 0;
    QAtomicInteger<int> installation = 0;
    QAtomicInteger<int> other = 0;
};

// A real archive behind a delay on every request.
class SlowStore : public archive::Store {
public:
    SlowStore(std::unique_ptr<archive::Store> inner, int delayMs, Asked& asked)
        : inner_(std::move(inner)), delayMs_(delayMs), asked_(asked)
    {
    }

    bool add(archive::Entry& entry, QString* error) override { return late(asked_.other)->add(entry, error); }
    std::vector<archive::Entry> find(const archive::Query& query, QString* error) override
    {
        return late(asked_.find)->find(query, error);
    }
    std::optional<archive::Entry> entry(qint64 id, QString* error, bool* missing) override
    {
        return late(asked_.other)->entry(id, error, missing);
    }
    std::optional<archive::Installation> installation(qint64 id, QString* error) override
    {
        return late(asked_.installation)->installation(id, error);
    }
    std::optional<archive::Installation> knownInstallation(const std::vector<quint32>& remotes,
                                                          const std::vector<quint32>& tokens, QString* error) override
    {
        return late(asked_.other)->knownInstallation(remotes, tokens, error);
    }
    bool setVehicle(qint64 installation, const archive::Vehicle& vehicle, QString* error) override
    {
        return late(asked_.other)->setVehicle(installation, vehicle, error);
    }
    bool removePersonalData(qint64 installation, QString* error) override
    {
        return late(asked_.other)->removePersonalData(installation, error);
    }
    int waiting() const override { return inner_->waiting(); }
    bool sendWaiting(QString* error) override { return late(asked_.other)->sendWaiting(error); }
    bool backup(QIODevice& out, QString* error) override { return late(asked_.other)->backup(out, error); }
    bool importBackup(QIODevice& in, Import& run, QString* error) override
    {
        return late(asked_.other)->importBackup(in, run, error);
    }

private:
    archive::Store* late(QAtomicInteger<int>& counter)
    {
        counter.fetchAndAddRelaxed(1);
        QThread::msleep(static_cast<unsigned long>(delayMs_));
        return inner_.get();
    }

    std::unique_ptr<archive::Store> inner_;
    int delayMs_;
    Asked& asked_;
};

class SlowArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        location.kind = archive::Location::Kind::Sqlite;
        location.target = dir.filePath(QStringLiteral("archiwum.sqlite"));
        QStringList warnings;
        QString error;
        std::unique_ptr<archive::Store> store = archive::Store::open(location, &warnings, &error);
        ASSERT_TRUE(store) << error.toStdString();
        ASSERT_TRUE(testing::FillSampleArchive(*store, sample, &error)) << error.toStdString();
    }

    std::unique_ptr<ArchiveWindow> makeWindow(int delayMs)
    {
        return std::make_unique<ArchiveWindow>(
            [this, delayMs](QString* error) -> std::unique_ptr<archive::Store> {
                QStringList warnings;
                std::unique_ptr<archive::Store> store = archive::Store::open(location, &warnings, error);
                if (!store)
                    return nullptr;
                return std::make_unique<SlowStore>(std::move(store), delayMs, asked);
            },
            dialogs, QStringLiteral("Warsztat-1"), [] { return std::optional<UnitImage>(); });
    }

    // Handles events until the window has shown every answer; how many ticks of a 10 ms timer
    // the window's thread handled meanwhile.
    int settle(ArchiveWindow& window)
    {
        int ticks = 0;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start();
        QDeadlineTimer deadline(20000);
        while (window.busy() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_FALSE(window.busy()) << "the archive did not answer";
        return ticks;
    }

    static QString status(const ArchiveWindow& window)
    {
        return window.findChild<QLabel*>(QStringLiteral("LAB_Status"))->text();
    }

    QTemporaryDir dir;
    archive::Location location;
    testing::SampleArchive sample;
    FakeDialogs dialogs;
    Asked asked;
};

TEST_F(SlowArchiveTest, TheListWithItsRegistrationsIsOneRequestWhateverTheInstallationsInIt)
{
    std::unique_ptr<ArchiveWindow> window = makeWindow(0);
    window->search();
    settle(*window);
    ASSERT_EQ(window->entries().size(), sample.entries.size());
    auto* list = window->findChild<QTreeWidget*>(QStringLiteral("LV_Wpisy"));
    // Three installations, two of them with a registration.
    EXPECT_EQ(list->topLevelItem(2)->text(5), QStringLiteral("WX 12345"));
    EXPECT_EQ(list->topLevelItem(1)->text(5), QStringLiteral("KR 7781A"));
    EXPECT_EQ(list->topLevelItem(0)->text(5), QString());
    EXPECT_EQ(asked.find.loadRelaxed(), 1);
    // The newest entry is shown at once, its vehicle asked for: that one installation alone.
    EXPECT_EQ(asked.installation.loadRelaxed(), 1);
    EXPECT_EQ(asked.other.loadRelaxed(), 0);
}

TEST_F(SlowArchiveTest, TheWindowHandlesEventsWhileASearchWaitsForTheArchive)
{
    constexpr int kLateMs = 200;
    std::unique_ptr<ArchiveWindow> window = makeWindow(kLateMs);
    window->search();
    // search() left the request to the archive's thread and returned.
    EXPECT_TRUE(window->busy());
    EXPECT_TRUE(window->entries().empty());
    EXPECT_EQ(status(*window), QStringLiteral("Szukanie w archiwum…"));
    // The search and the vehicle of the entry shown then: two requests 200 ms late, during which
    // the window's thread handles its timer's every tick.
    const int ticks = settle(*window);
    EXPECT_GE(ticks, 10);
    ASSERT_EQ(window->entries().size(), sample.entries.size());
    EXPECT_EQ(status(*window), QStringLiteral("Znalezione wpisy: %1").arg(sample.entries.size()));

    // Another entry's vehicle: said to be read meanwhile, then shown.
    auto* list = window->findChild<QTreeWidget*>(QStringLiteral("LV_Wpisy"));
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_TRUE(window->busy());
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("LAB_Instalacja"))->text(),
              QStringLiteral("Wczytywanie danych pojazdu z archiwum…"));
    EXPECT_GE(settle(*window), 5);
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("ED_Rejestracja"))->text(), QStringLiteral("KR 7781A"));
}

TEST_F(SlowArchiveTest, OnlyTheLastOfTwoSearchesIsShownAndAWindowClosedMeanwhileWaitsForNothingElse)
{
    std::unique_ptr<ArchiveWindow> window = makeWindow(100);
    window->search();
    window->findChild<QLineEdit*>(QStringLiteral("ED_SzukajRejestracja"))->setText(QStringLiteral("KR 7781A"));
    window->search();
    settle(*window);
    ASSERT_EQ(window->entries().size(), 1u);
    EXPECT_EQ(window->entries().front().uid, sample.entries.at(3).uid);

    // Closed while a request runs: the request ends on its thread, its answer goes nowhere.
    window->search();
    window.reset();
    EXPECT_EQ(asked.find.loadRelaxed(), 3);
}

}  // namespace
}  // namespace velmora
