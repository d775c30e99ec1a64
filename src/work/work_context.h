// What a job that runs off the window's thread says and asks while it runs:
// its progress, a failure to show, and whether to stop. The desktop
// program's BackgroundWorker carries it to the window; the command line
// prints it. A job knows only this, never who listens.
#pragma once

#include <QMetaType>
#include <QString>

namespace rp16 {

// One step of a job. Each job gives stage its own numbering (the radio jobs
// their JobStage); item counts the things a job works through one after
// another (the radios of a row) from 1, and is 0 for a job of one.
struct WorkProgress {
    int stage = 0;
    int item = 0;
    int stageDone = 0;  // units of this stage done so far, of stageTotal; 0 as it starts
    int stageTotal = 0;
    int done = 0;       // units of the whole job (or item) done so far, of total
    int total = 0;
    QString text;       // what the step has to say, if anything (a file it made)

    friend bool operator==(const WorkProgress&, const WorkProgress&) = default;
};

class WorkContext {
public:
    virtual ~WorkContext() = default;

    virtual void Progress(const WorkProgress& progress) = 0;
    // A failure for the person, with a detail for whoever shows it (the
    // backup a failed write left). Returns once it has been shown — in the
    // desktop program once it has been dismissed — so that what the job
    // holds (the port) stays as it is until then.
    virtual void Fail(const QString& message, const QString& detail) = 0;
    // Waits about ms (0: not at all); true once the job has been asked to stop.
    virtual bool PauseOrStop(int ms) = 0;
};

}  // namespace rp16

Q_DECLARE_METATYPE(rp16::WorkProgress)
