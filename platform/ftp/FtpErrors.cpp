/*
 * Translates Qt's socket errors into the numbers the FTP client reports, giving a proxy's failure
 * the same number as the matching failure of a direct connection.
 */
#include "platform/ftp/FtpErrors.h"

namespace ftp {

int socketErrorCode(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionRefusedError:
        return err::ConnectionRefused;
    case QAbstractSocket::RemoteHostClosedError:
    case QAbstractSocket::ProxyConnectionClosedError:
        return err::ConnectionReset;
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::ProxyNotFoundError:
        return err::HostNotFound;
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return err::TimedOut;
    case QAbstractSocket::NetworkError:
        return err::HostUnreachable;
    case QAbstractSocket::SocketAccessError:
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return err::AccessDenied;
    case QAbstractSocket::SocketResourceError:
        return err::NoBuffers;
    // Errors without a case of their own, such as ProxyProtocolError, come out as 10053.
    default:
        return err::ConnectionAborted;
    }
}

} // namespace ftp
