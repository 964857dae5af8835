// A function run in a child process of its own, for work on data that may
// have been made to take over whatever reads it. The child shares nothing
// with the program but one socket and one file, opened here and checked
// before the child starts. It has the signals a new process has, no core
// file, a bounded address space, and it ends when the program ends. The
// program waits for it only a bounded time, and reaps it when it ends it.
//
// Used on one thread at a time.
#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <cstddef>
#include <string>

class IsolatedChild {
public:
    // What the child runs, with its end of the socket and a path by which it
    // opens the very file that was checked here, even if the name is given
    // to another file meanwhile; it returns the child's exit status. After
    // the fork only the forking thread exists, and the toolkit's locks may be
    // held by threads that are gone: only system calls and the child's own
    // code, no Qt.
    using Body = int (*)(int socket, const char *filePath);
    // Told how a child ended (its wait status).
    using EndObserver = void (*)(int waitStatus);

    IsolatedChild() = default;
    ~IsolatedChild();
    IsolatedChild(const IsolatedChild &) = delete;
    IsolatedChild &operator=(const IsolatedChild &) = delete;

    // Opens the file that the child is to be given, without waiting (a pipe
    // put where the file should be must not hold the program up). Only a
    // regular file of at most maxSize bytes is taken; its size goes to
    // *fileSize and its first bytes, at most headSize, to head. Returns how
    // many were read, or -1 when the file is refused.
    qint64 openFile(const QString &path, qint64 maxSize, char *head, qint64 headSize,
                    qint64 *fileSize);
    // Forks the child on the file that openFile() opened, which is closed
    // here either way. False when no child could be started.
    bool start(Body body);
    // The child was started and has not been ended.
    bool isRunning() const { return m_socket >= 0; }

    enum class Received { Done, TimedOut, Closed };
    // Exactly `size` bytes from the child, waiting at most until deadline.
    Received receive(char *into, qint64 size, const QDeadlineTimer &deadline);
    // Sends without waiting; false unless all of it went at once.
    bool send(const void *data, qint64 size);
    // Closes the socket, which ends a child that is waiting for a request.
    // A child that does not go at once (given a moment when gentle) is
    // killed. Either way it is reaped here, and the observer told.
    void end(bool gentle);
    void setEndObserver(EndObserver observer) { m_endObserver = observer; }

    // The child's side of the socket: all of the bytes, or false when the
    // other side has gone.
    static bool sendAll(int socket, const void *data, std::size_t size);
    static bool receiveAll(int socket, void *data, std::size_t size);

private:
    int m_file = -1;
    std::string m_filePath;
    int m_socket = -1;
    qint64 m_pid = -1;
    EndObserver m_endObserver = nullptr;
};
