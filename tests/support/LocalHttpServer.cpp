/*
 * Serves canned HTTP replies on the loopback address for tests. The constructor listens on a port
 * the system picks and hooks every new connection to serve. serve waits until a request's headers
 * have fully arrived and records the path in requested. Paths in held get no reply; any other path
 * gets its route from m_routes, or a 404, and the connection is then closed.
 */
#include "LocalHttpServer.h"

#include <QTcpSocket>

LocalHttpServer::LocalHttpServer() {
    // Port 0 makes the system choose a free port; url reads it back through serverPort.
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            // readyRead can fire more than once for one request; serve returns early until the
            // blank line has arrived, so each call sees the whole buffer so far.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LocalHttpServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void LocalHttpServer::serve(QTcpSocket* socket) {
    // peek leaves the bytes in the socket, so a partial request is read again in full on the next
    // readyRead.
    const QByteArray request = socket->peek(socket->bytesAvailable());
    if (!request.contains("\r\n\r\n")) return;
    socket->readAll();
    // "GET /a HTTP/1.1" splits into three words and the second, "/a", is the path; a line with one
    // word gives an empty path.
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine[1]) : QString();
    requested << path;
    // A held path is still recorded in requested, but its socket stays open with no reply.
    if (held.contains(path)) return;

    const auto route = m_routes.constFind(path);
    const bool found = route != m_routes.constEnd();
    const Response response =
        found ? *route : Response{"<html><body>not found</body></html>", "text/html", {}};
    QByteArray reply =
        "HTTP/1.1 " + (found ? response.status : QByteArrayLiteral("404 Not Found")) + "\r\n";
    reply += "Content-Type: " + response.contentType + "\r\n";
    reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    reply += response.extraHeaders;
    // Together with disconnectFromHost this keeps each connection to one request; deleteLater runs
    // on disconnected.
    reply += "Connection: close\r\n\r\n" + response.body;
    socket->write(reply);
    socket->disconnectFromHost();
}
