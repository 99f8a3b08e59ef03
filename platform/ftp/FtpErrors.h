#pragma once
// The error numbers the FTP client reports in OperationDone: socket errors as
// their Windows Sockets numbers (the FTP window reacts to those), the server's
// refusals as 20000 plus its reply code, and the client's own refusals.
#include <QAbstractSocket>
#include <QString>

namespace ftp {

namespace err {
constexpr int None = 0;
constexpr int Shutdown = 10058; // the session was shut down under us
constexpr int NotConnected = 10038; // no session to send the request on
constexpr int ConnectionAborted = 10053; // a data connection broke off
constexpr int ConnectionReset = 10054; // the server closed the control connection
constexpr int TimedOut = 10060;
constexpr int ConnectionRefused = 10061;
constexpr int HostUnreachable = 10065;
constexpr int HostNotFound = 11001;
constexpr int AccessDenied = 10013;
constexpr int NoBuffers = 10055;
constexpr int ReplyBase = 20000; // + the server's reply code
constexpr int Refused = 20601; // the client refused the request (argument, protocol, local file)
constexpr int AlreadyConnected = 20602;
constexpr int Busy = 20603; // too many requests waiting; send the same one again later
} // namespace err

int socketErrorCode(QAbstractSocket::SocketError error);

} // namespace ftp
