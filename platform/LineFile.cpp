#include "LineFile.h"

#include "ContentDigest.h"
#include "Exceptions.h"
#include "FileStreams.h"
#include "PosixFile.h"
#include "SysUtils.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <sys/resource.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace vcl {

namespace {

// The file comes in pieces this large: small enough that a piece is still in
// the processor's second-level cache when it is cut into lines (cut in one
// sweep once the whole text was in memory, every first look at 64 bytes
// waited on memory), and that a text ending at a zero byte stops the read
// soon after it.
constexpr size_t kPiece = size_t(256) << 10;
// The early helper's nice value (see LinesReading's constructor).
constexpr int kEarlyNice = 5;
// A partner thread is worth starting for at least this many unread pieces.
constexpr size_t kPartnerPieces = 8;

}  // namespace

// The read of one file, done by one or two threads. Each piece is read by
// whichever thread comes to it first, straight into its place in the text;
// the pieces are digested and cut into lines in order, by one thread at a
// time. The read faults the text's pages in as it fills them: bringing them
// in first with one call would hold the process's memory map for the whole
// time, and the program's thread, building the window meanwhile, needs it
// for every library and font it maps.
class LinesReading::Work {
public:
    explicit Work(std::string path) : path_(std::move(path)) {}

    // Which thread works, and so when it stops: the early helper leaves the
    // rest to the others as soon as the lines are asked for.
    enum class Worker { kEarly,
                        kTaker,
                        kPartner };

    // Reads and cuts until the text is complete, or the read has failed,
    // with whatever other thread does the same.
    void Share(Worker worker)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!Complete() && !(worker == Worker::kEarly && handedOver_)) {
            if (!opening_ && !opened_ && !ended_) Open(lock);
            else if (MayCutNext()) CutNext(lock);
            else if (MayReadNext()) ReadNext(lock);
            else changed_.wait(lock);
        }
    }

    // The lines are asked for: the early helper stops after its step under
    // way. True when enough is still to be read that a partner would help.
    bool HandOver()
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        handedOver_ = true;
        changed_.notify_all();
        return !ended_ && (!opened_ || pieces_.size() - nextRead_ >= kPartnerPieces);
    }

    // Once Share has returned in every thread that worked.
    LinesRead Result()
    {
        if (error_) std::rethrow_exception(error_);
        LinesRead read;
        read.lines = intake_.Finish(cut_);
        read.zeroByte = intake_.EndedAtZeroByte();
        read.file = {file_.identity, digest_.Value()};
        return read;
    }

private:
    enum class Piece : unsigned char { kUnread,
                                       kReading,
                                       kRead };

    bool Complete() const
    {
        const bool allCut = opened_ && nextCut_ == pieces_.size();
        return (ended_ || allCut) && !opening_ && !cutting_ && readsUnderway_ == 0;
    }
    bool MayCutNext() const
    {
        return opened_ && !ended_ && !cutting_ && nextCut_ < pieces_.size() && pieces_[nextCut_] == Piece::kRead;
    }
    bool MayReadNext() const { return opened_ && !ended_ && nextRead_ < pieces_.size(); }
    size_t LengthOf(size_t piece) const { return std::min(kPiece, file_.size - piece * kPiece); }

    void Open(std::unique_lock<std::mutex>& lock)
    {
        opening_ = true;
        lock.unlock();
        std::exception_ptr error;
        try {
            file_ = OpenSharedForReading(path_);
            text_ = intake_.Room(file_.size);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        opening_ = false;
        if (error) {
            error_ = error;
            ended_ = true;
        } else {
            opened_ = true;
            pieces_.assign((file_.size + kPiece - 1) / kPiece, Piece::kUnread);
            got_.assign(pieces_.size(), 0);
        }
        changed_.notify_all();
    }

    void ReadNext(std::unique_lock<std::mutex>& lock)
    {
        const size_t piece = nextRead_++;
        pieces_[piece] = Piece::kReading;
        ++readsUnderway_;
        lock.unlock();
        const ssize_t got = ReadFully(file_.fd.get(), text_ + piece * kPiece, LengthOf(piece),
                                      static_cast<off_t>(piece * kPiece));
        const int error = errno;
        lock.lock();
        --readsUnderway_;
        if (got < 0) {
            if (!ended_) error_ = std::make_exception_ptr(EFOpenError(path_, SysErrorMessage(error)));
            ended_ = true;
        } else {
            pieces_[piece] = Piece::kRead;
            got_[piece] = static_cast<size_t>(got);
        }
        changed_.notify_all();
    }

    // Digests the next piece as it came from the file, then cuts it (which
    // writes into it). A piece shorter than asked for (the file shrank since
    // it was opened) ends the text, as a zero byte does.
    void CutNext(std::unique_lock<std::mutex>& lock)
    {
        const size_t piece = nextCut_;
        const size_t got = got_[piece];
        cutting_ = true;
        lock.unlock();
        bool wantMore = false;
        std::exception_ptr error;
        try {
            digest_.Add(std::string_view(text_ + piece * kPiece, got));
            wantMore = intake_.Arrived(piece * kPiece + got) && got == LengthOf(piece);
        } catch (...) {
            error = std::current_exception();  // no memory for the table of lines
        }
        lock.lock();
        cutting_ = false;
        ++nextCut_;
        cut_ = piece * kPiece + got;
        if (error) error_ = error;
        if (!wantMore) ended_ = true;
        changed_.notify_all();
    }

    const std::string path_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // All below but the last group under mutex_.
    bool handedOver_ = false;  // the lines were asked for
    bool opening_ = false;
    bool opened_ = false;
    bool ended_ = false;  // no more pieces wanted: a zero byte, the file's end, or an error
    bool cutting_ = false;
    size_t readsUnderway_ = 0;
    size_t nextRead_ = 0;
    size_t nextCut_ = 0;
    size_t cut_ = 0;  // the bytes digested and cut so far
    std::vector<Piece> pieces_;
    std::vector<size_t> got_;  // each piece's bytes, once read
    std::exception_ptr error_;

    // Set by the one thread that opens, before any other looks at them.
    SharedReadFile file_;
    char* text_ = nullptr;
    // Used by one thread at a time: the one cutting, or the one opening.
    LineStore::Intake intake_;
    ContentDigest digest_;
};

LinesRead ReadLines(const std::string& path)
{
    LinesReading::Work work(path);
    work.Share(LinesReading::Work::Worker::kTaker);
    return work.Result();
}

// The early helper reads at a lower priority: until the lines are asked for,
// it takes only what the window's thread and the display server leave (on
// two processors it slowed the window's construction by a fifth). Once they
// are asked for it stops, so a busy machine cannot keep the taker waiting on
// it for longer than one piece, and the rest is done at the taker's priority.
LinesReading::LinesReading(const std::string& path)
    : work_(std::make_shared<Work>(path)), early_([work = work_] {
          ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kEarlyNice);
          work->Share(Work::Worker::kEarly);
      })
{
}

LinesReading::~LinesReading()
{
    if (early_.joinable()) early_.join();
}

LinesRead LinesReading::Take()
{
    std::thread partner;
    if (work_->HandOver()) {
        try {
            partner = std::thread([work = work_] { work->Share(Work::Worker::kPartner); });
        } catch (const std::system_error&) {
            // No thread to be had: the taker reads the rest alone.
        }
    }
    work_->Share(Work::Worker::kTaker);
    if (partner.joinable()) partner.join();
    early_.join();
    return work_->Result();
}

}  // namespace vcl
