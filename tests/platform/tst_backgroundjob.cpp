/*
 * Takes a BackgroundJob through start, cancel, stop, join and the end of its owner, and checks
 * which callbacks arrive. The work runs on another thread, while results and progress wait as
 * queued calls until the test's thread turns its event loop, in the QTRY_ macros or processEvents.
 * Where timing matters, semaphores or a short sleep let the work reach a known point without
 * handling events.
 */
#include "platform/backgroundjob.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <semaphore>

// An object that owns a job, as the program's objects do.
class Owner : public QObject
{
public:
    // Members are destroyed before the QObject base, so the job ends while its context still
    // exists as a QObject.
    BackgroundJob<int> job{this};
};

class TstBackgroundJob : public QObject
{
    Q_OBJECT
private slots:
    void resultArrivesOnTheContextThreadByAQueuedCall()
    {
        Owner owner;
        QThread *workThread = nullptr;
        QThread *doneThread = nullptr;
        int result = 0;
        QVERIFY(owner.job.start(
            [&](const JobControl &) {
                workThread = QThread::currentThread();
                return 42;
            },
            [&](int value) {
                doneThread = QThread::currentThread();
                result = value;
            }));
        // Holds even if the work has already returned, since its result cannot be delivered before
        // the event loop turns.
        QVERIFY(owner.job.isRunning());
        // A second run cannot start while the first one's result is on its way.
        QVERIFY(!owner.job.start([](const JobControl &) { return 0; }, [](int) {}));
        QTRY_COMPARE(result, 42);
        QCOMPARE(doneThread, QThread::currentThread());
        QVERIFY(workThread != QThread::currentThread());
        QVERIFY(!owner.job.isRunning());
        QVERIFY(owner.job.start([](const JobControl &) { return 7; }, [&](int v) { result = v; }));
        QTRY_COMPARE(result, 7);
    }

    void aCancelledRunDeliversNothingAndANewRunNeedNotWaitForIt()
    {
        Owner owner;
        // Keeps the first run blocked until after cancel(), so its isCancelled() is certain to be
        // read late enough.
        std::binary_semaphore release(0);
        std::atomic_bool sawCancel = false;
        bool firstDone = false;
        QVERIFY(owner.job.start(
            [&](const JobControl &control) {
                release.acquire();
                sawCancel = control.isCancelled();
                return 1;
            },
            [&](int) { firstDone = true; }));
        owner.job.cancel();
        QVERIFY(!owner.job.isRunning());
        // The first run is still blocked: the second one starts beside it.
        int second = 0;
        QVERIFY(owner.job.start([](const JobControl &) { return 2; }, [&](int v) { second = v; }));
        QTRY_COMPARE(second, 2);
        // Has to come before join(), which must wait for the cancelled run too: sawCancel is read
        // soon after it. That check also shows that starting the second run left the first one's
        // flag up.
        release.release();
        owner.job.join();
        QCoreApplication::processEvents();
        QVERIFY(sawCancel);
        QVERIFY(!firstDone);
    }

    void aStoppedRunEndsEarlyAndDeliversWhatItDid()
    {
        Owner owner;
        std::binary_semaphore started(0);
        // No step count is negative, so -1 means nothing was delivered, and even 0 steps count as
        // a result.
        int result = -1;
        QVERIFY(owner.job.start(
            [&](const JobControl &control) {
                started.release();
                // The limit takes at least 100 seconds (10,000,000 sleeps of 10 microseconds), so
                // a result below it shows that stop() ended the loop.
                int steps = 0;
                // Works until it is told to stop; the watchdog keeps a fault from hanging.
                for (; !control.isCancelled() && steps < 10'000'000; ++steps)
                    QThread::usleep(10);
                return steps;
            },
            [&](int steps) { result = steps; }));
        started.acquire();
        owner.job.stop();
        QTRY_VERIFY(result >= 0);
        QVERIFY(result < 10'000'000);
        QVERIFY(!owner.job.isRunning());
        // The next run starts with its flag down.
        bool cancelledAtStart = true;
        // The variable begins as true so that work which never ran fails the check as well.
        QVERIFY(owner.job.start(
            [&](const JobControl &control) {
                cancelledAtStart = control.isCancelled();
                return 0;
            },
            [](int) {}));
        owner.job.join();
        QVERIFY(!cancelledAtStart);
    }

    void progressComesBackUntilTheJobIsCancelled()
    {
        Owner owner;
        QList<int> steps;
        bool done = false;
        QVERIFY(owner.job.start(
            [](const JobControl &control) {
                for (int step = 1; step <= 3; ++step)
                    control.report(step, 3);
                return 0;
            },
            [&](int) { done = true; },
            [&](int step, int total) {
                QCOMPARE(total, 3);
                steps.append(step);
            }));
        QTRY_VERIFY(done);
        // Checked without waiting, so all three reports have to arrive before the result does.
        QCOMPARE(steps, QList<int>({1, 2, 3}));

        std::binary_semaphore reported(0);
        steps.clear();
        QVERIFY(owner.job.start(
            [&](const JobControl &control) {
                control.report(1, 1);
                reported.release();
                return 0;
            },
            [](int) {}, [&](int step, int) { steps.append(step); }));
        // Blocks without handling events, so the report is still queued when cancel() is called.
        reported.acquire();
        owner.job.cancel();
        owner.job.join();
        QCoreApplication::processEvents();
        QVERIFY(steps.isEmpty());
    }

    void destroyingTheOwnerCancelsTheWorkAndDropsAResultOnItsWay()
    {
        std::atomic_bool sawCancel = false;
        auto calls = std::make_shared<int>(0);
        {
            Owner owner;
            QVERIFY(owner.job.start(
                [&](const JobControl &control) {
                    // Runs until it is asked to stop, as a scan of many folders does.
                    while (!control.isCancelled())
                        QThread::msleep(1);
                    sawCancel = true;
                    return 1;
                },
                [calls](int) { ++*calls; }));
        }
        // Read with no wait, so the owner's destructor must not return before the work has ended.
        QVERIFY(sawCancel);
        {
            // The result is posted before the owner goes, and must not reach it after.
            Owner owner;
            QVERIFY(
                owner.job.start([](const JobControl &) { return 1; }, [calls](int) { ++*calls; }));
            // Sleeping gives the work time to finish but handles no events, so the result stays
            // queued while the owner is destroyed.
            QThread::msleep(20);
        }
        QCoreApplication::processEvents();
        QCOMPARE(*calls, 0);
    }
};

QTEST_GUILESS_MAIN(TstBackgroundJob)
#include "tst_backgroundjob.moc"
