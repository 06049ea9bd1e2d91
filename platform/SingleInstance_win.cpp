// SPDX-License-Identifier: MIT
// One running copy per user on Windows. Start-ups are serialised by a named mutex in the
// session's Local\ namespace whose name carries the user's SID; the running copy is found
// through a named pipe of the same name, whose security descriptor lets only this user in, and
// whose other end is checked to be this user's process, both ways. The hand-over message is
// the one of the POSIX build (SingleInstance.h).
//
// The server keeps a small fixed pool of pipe instances, each driven by overlapped I/O and an
// event that the event loop watches (QWinEventNotifier): a later copy beyond the pool waits for
// a free instance or gives up; none can make the server take more handles.
#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QTimer>
#include <QWinEventNotifier>
#include <QtEndian>

#include <array>

#include <windows.h>

#include <sddl.h>

namespace palinor {

namespace {

constexpr int kConnectMs = 2000;
constexpr int kHandOverMs = 5000;
constexpr char kAccepted = 'A';
constexpr int kHeaderBytes = 4;

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

class THandle {
public:
    THandle() = default;
    explicit THandle(HANDLE h) : FHandle(h) {}
    ~THandle() { Reset(); }
    THandle(const THandle &) = delete;
    THandle &operator=(const THandle &) = delete;
    void Reset(HANDLE h = nullptr)
    {
        if (Valid())
            ::CloseHandle(FHandle);
        FHandle = h;
    }
    bool Valid() const { return FHandle != nullptr && FHandle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return FHandle; }

private:
    HANDLE FHandle = nullptr;
};

// The SID of the user a process runs as, as text ("S-1-5-21-..."); empty when it cannot be had.
QString processUserSid(HANDLE process)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    THandle tokenHandle(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray buffer(int(size), '\0');
    if (size == 0 || !::GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
        return {};
    wchar_t *text = nullptr;
    if (!::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid, &text))
        return {};
    const QString sid = QString::fromWCharArray(text);
    ::LocalFree(text);
    return sid;
}

QString currentUserSid()
{
    static const QString sid = processUserSid(::GetCurrentProcess());
    return sid;
}

bool processIsSameUser(ULONG processId)
{
    THandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process.Valid())
        return false;
    const QString sid = processUserSid(process.Get());
    return !sid.isEmpty() && sid == currentUserSid();
}

// Waits for an overlapped operation on handle until the deadline; cancels it when time runs out.
bool finishOverlapped(HANDLE handle, OVERLAPPED &overlapped, BOOL started, DWORD &transferred,
                      QDeadlineTimer deadline)
{
    if (!started && ::GetLastError() != ERROR_IO_PENDING)
        return false;
    const DWORD wait = ::WaitForSingleObject(overlapped.hEvent, DWORD(qMax<qint64>(0, deadline.remainingTime())));
    if (wait != WAIT_OBJECT_0) {
        ::CancelIo(handle);
        ::GetOverlappedResult(handle, &overlapped, &transferred, TRUE);
        return false;
    }
    return ::GetOverlappedResult(handle, &overlapped, &transferred, FALSE) != 0;
}

// One instance of the server's pipe: it waits for a later copy, reads its message, answers and
// waits for the next one.
class TPipeInstance {
public:
    TPipeInstance(HANDLE pipe, int &peers, std::function<void(const QString &)> deliver)
        : FPeers(peers)
        , FPipe(pipe)
        , FEvent(::CreateEventW(nullptr, TRUE, FALSE, nullptr))
        , FNotifier(std::make_unique<QWinEventNotifier>(FEvent.Get()))
        , FTimeout(std::make_unique<QTimer>())
        , FDeliver(std::move(deliver))
    {
        QObject::connect(FNotifier.get(), &QWinEventNotifier::activated, FNotifier.get(), [this] { Step(); });
        FTimeout->setSingleShot(true);
        QObject::connect(FTimeout.get(), &QTimer::timeout, FTimeout.get(), [this] { Restart(); });
        Listen();
    }
    ~TPipeInstance()
    {
        if (FConnected)
            --FPeers;
        FNotifier.reset();
        FTimeout.reset();
        Settle();
    }

private:
    enum class TState { Listening, Reading, Answering };

    void Listen()
    {
        FState = TState::Listening;
        FBuffer.clear();
        Begin();
        if (::ConnectNamedPipe(FPipe.Get(), &FOverlapped))
            return; // the event is set
        const DWORD error = ::GetLastError();
        if (error != ERROR_IO_PENDING)
            FPending = false;
        if (error == ERROR_PIPE_CONNECTED || error == ERROR_NO_DATA)
            ::SetEvent(FEvent.Get()); // connected (or already gone) before the call: Step decides
        else if (error != ERROR_IO_PENDING)
            FNotifier->setEnabled(false); // the pipe is unusable; this instance stays idle
    }

    // Starts an overlapped operation; Step or Settle ends it.
    void Begin()
    {
        FPending = true;
        ::ResetEvent(FEvent.Get());
        FOverlapped = OVERLAPPED{};
        FOverlapped.hEvent = FEvent.Get();
    }

    void Read()
    {
        FState = TState::Reading;
        Begin();
        const DWORD want = DWORD(kHeaderBytes + TSingleInstance::kMaxHandOverBytes + 1 - FBuffer.size());
        FChunk.resize(int(want));
        if (!::ReadFile(FPipe.Get(), FChunk.data(), want, nullptr, &FOverlapped)
            && ::GetLastError() != ERROR_IO_PENDING && ::GetLastError() != ERROR_MORE_DATA) {
            FPending = false; // the other end is gone
            Restart();
        }
    }

    void Step()
    {
        FPending = false;
        DWORD transferred = 0;
        const bool ok = ::GetOverlappedResult(FPipe.Get(), &FOverlapped, &transferred, FALSE)
            || ::GetLastError() == ERROR_MORE_DATA;
        switch (FState) {
        case TState::Listening: {
            ULONG client = 0;
            if (!ok || !::GetNamedPipeClientProcessId(FPipe.Get(), &client) || !processIsSameUser(client)) {
                Restart();
                return;
            }
            FTimeout->start(kHandOverMs);
            FConnected = true;
            ++FPeers;
            Read();
            return;
        }
        case TState::Reading: {
            if (!ok || transferred == 0) {
                Restart();
                return;
            }
            FBuffer.append(FChunk.constData(), qsizetype(transferred));
            if (FBuffer.size() < kHeaderBytes) {
                Read();
                return;
            }
            const quint32 size = qFromBigEndian<quint32>(FBuffer.constData());
            if (size > quint32(TSingleInstance::kMaxHandOverBytes)
                || FBuffer.size() > kHeaderBytes + qsizetype(size)) {
                Restart();
                return;
            }
            if (FBuffer.size() < kHeaderBytes + qsizetype(size)) {
                Read();
                return;
            }
            QString fileName;
            if (!TSingleInstance::DecodeHandOver(FBuffer.mid(kHeaderBytes), fileName)) {
                Restart();
                return;
            }
            FAccepted = fileName;
            FState = TState::Answering;
            Begin();
            if (!::WriteFile(FPipe.Get(), &kAccepted, 1, nullptr, &FOverlapped)
                && ::GetLastError() != ERROR_IO_PENDING) {
                FPending = false;
                Restart();
            }
            return;
        }
        case TState::Answering: {
            const QString fileName = FAccepted;
            if (ok)
                ::FlushFileBuffers(FPipe.Get());
            Restart();
            if (ok && FDeliver)
                FDeliver(fileName);
            return;
        }
        }
    }

    // Cancels the operation in flight, if any, and waits until the system lets go of its buffer.
    void Settle()
    {
        if (!FPending)
            return;
        FPending = false;
        if (::CancelIo(FPipe.Get())) {
            DWORD ignored = 0;
            ::GetOverlappedResult(FPipe.Get(), &FOverlapped, &ignored, TRUE);
        }
    }

    void Restart()
    {
        FTimeout->stop();
        if (FConnected)
            --FPeers;
        FConnected = false;
        Settle();
        ::DisconnectNamedPipe(FPipe.Get());
        Listen();
    }

    int &FPeers;
    bool FConnected = false;
    THandle FPipe;
    THandle FEvent;
    OVERLAPPED FOverlapped{};
    std::unique_ptr<QWinEventNotifier> FNotifier;
    std::unique_ptr<QTimer> FTimeout;
    TState FState = TState::Listening;
    bool FPending = false;
    QByteArray FChunk;
    QByteArray FBuffer;
    QString FAccepted;
    std::function<void(const QString &)> FDeliver;
};

} // namespace

struct TSingleInstance::TData {
    THandle Mutex;
    bool LockHeld = false;
    THandle Peer; // the running copy's pipe, found by OtherInstanceRunning
    std::unique_ptr<QObject> Context;
    std::vector<std::unique_ptr<TPipeInstance>> Instances;
};

TSingleInstance::TSingleInstance()
    : FFolder(PrivateFolder())
    , D(std::make_unique<TData>())
{
}

TSingleInstance::~TSingleInstance()
{
    ReleaseLock();
    CloseServer();
}

QString TSingleInstance::PrivateFolder()
{
    // The session's own namespace of named objects, with the user's SID in each name: no other
    // user's object can take the place of ours.
    const QString sid = currentUserSid();
    return sid.isEmpty() ? QString() : QStringLiteral("Local\\Palinor-") + sid;
}

QString TSingleInstance::LockFilePath() const
{
    return FFolder.isEmpty() ? QString() : FFolder + QStringLiteral("-") + QString::fromLatin1(kMutexName).replace(u':', u'-');
}

QString TSingleInstance::ServerName() const
{
    return FFolder.isEmpty() ? QString() : QStringLiteral("\\\\.\\pipe\\Palinor-") + currentUserSid();
}

bool TSingleInstance::OtherInstanceRunning()
{
    if (FFolder.isEmpty())
        return false;
    if (!D->LockHeld) {
        D->Mutex.Reset(::CreateMutexW(nullptr, FALSE, wide(LockFilePath())));
        if (D->Mutex.Valid()) {
            const DWORD wait = ::WaitForSingleObject(D->Mutex.Get(), DWORD(kWaitMs));
            if (wait == WAIT_TIMEOUT)
                return true; // another copy is starting and does not let go
            // WAIT_ABANDONED: its holder ended without letting go; the lock is ours now.
            D->LockHeld = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
        }
    }

    const QDeadlineTimer deadline(kConnectMs);
    for (;;) {
        D->Peer.Reset(::CreateFileW(wide(ServerName()), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING,
                                    FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
                                    nullptr));
        if (D->Peer.Valid())
            break;
        if (::GetLastError() != ERROR_PIPE_BUSY || deadline.hasExpired())
            return false;
        ::WaitNamedPipeW(wide(ServerName()), DWORD(qMax<qint64>(1, deadline.remainingTime())));
    }
    ULONG server = 0;
    if (::GetNamedPipeServerProcessId(D->Peer.Get(), &server) && processIsSameUser(server))
        return true;
    D->Peer.Reset();
    return false;
}

bool TSingleInstance::HandOver(const QString &fileName)
{
    if (!D->Peer.Valid())
        return false;
    const QByteArray message = EncodeHandOver(fileName);
    bool accepted = false;
    if (!message.isEmpty()) {
        const QDeadlineTimer deadline(kHandOverMs);
        THandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
        OVERLAPPED overlapped{};
        overlapped.hEvent = event.Get();
        DWORD transferred = 0;
        BOOL started = ::WriteFile(D->Peer.Get(), message.constData(), DWORD(message.size()), nullptr, &overlapped);
        if (finishOverlapped(D->Peer.Get(), overlapped, started, transferred, deadline)
            && transferred == DWORD(message.size())) {
            char answer = 0;
            overlapped = OVERLAPPED{};
            overlapped.hEvent = event.Get();
            ::ResetEvent(event.Get());
            started = ::ReadFile(D->Peer.Get(), &answer, 1, nullptr, &overlapped);
            accepted = finishOverlapped(D->Peer.Get(), overlapped, started, transferred, deadline)
                && transferred == 1 && answer == kAccepted;
        }
    }
    D->Peer.Reset();
    return accepted;
}

bool TSingleInstance::Announce()
{
    if (FFolder.isEmpty() || D->Context)
        return false;
    // Only this user may open the pipe (full access for the user's SID, nothing inherited).
    const QString sddl = QStringLiteral("D:P(A;;GA;;;%1)").arg(currentUserSid());
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(wide(sddl), SDDL_REVISION_1, &descriptor, nullptr))
        return false;
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
    D->Context = std::make_unique<QObject>();
    const auto deliver = [this](const QString &fileName) {
        // The window's work (a save prompt, an error box) runs after this handler.
        QTimer::singleShot(0, D->Context.get(), [this, fileName] {
            if (OnHandOver)
                OnHandOver(fileName);
        });
    };
    for (int i = 0; i < TSingleInstance::kMaxPeers; ++i) {
        DWORD mode = PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED;
        if (i == 0)
            mode |= FILE_FLAG_FIRST_PIPE_INSTANCE; // fails when someone else made the name first
        HANDLE pipe = ::CreateNamedPipeW(wide(ServerName()), mode,
                                         PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                                         TSingleInstance::kMaxPeers, 512, 8192, 0, &attributes);
        if (pipe == INVALID_HANDLE_VALUE)
            break;
        D->Instances.push_back(std::make_unique<TPipeInstance>(pipe, FPeerCount, deliver));
    }
    ::LocalFree(descriptor);
    if (D->Instances.empty()) {
        CloseServer();
        return false;
    }
    return true;
}

void TSingleInstance::CloseServer()
{
    D->Instances.clear();
    D->Context.reset();
}

void TSingleInstance::ReleaseLock()
{
    if (D->LockHeld)
        ::ReleaseMutex(D->Mutex.Get());
    D->LockHeld = false;
    D->Mutex.Reset();
}

} // namespace palinor
