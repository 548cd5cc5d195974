// delivery_child <links database> <port> <database> <login> <machine> <sent|committed>
//
// Delivers the queue to the central log on 127.0.0.1 and, inside the first batch (its rows
// sent, or committed but still queued), prints "in batch" and waits to be killed.

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "central/CentralDelivery.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 7) {
        std::fprintf(stderr,
                     "usage: delivery_child <file> <port> <database> <login> <machine> "
                     "<sent|committed>\n");
        return 2;
    }
    CentralUploader::Options options;
    options.databaseFile = arguments.at(1);
    options.settings.host = QStringLiteral("127.0.0.1");
    options.settings.port = arguments.at(2);
    options.settings.database = arguments.at(3);
    options.settings.user = arguments.at(4);
    options.settings.machine = arguments.at(5);
    options.batchSize = 3;
    const CentralUploader::BatchStep holdAt = arguments.at(6) == QLatin1String("sent")
                                                  ? CentralUploader::BatchStep::Sent
                                                  : CentralUploader::BatchStep::Committed;
    options.batchStepHook = [holdAt](CentralUploader::BatchStep step) {
        if (step != holdAt) return;
        std::printf("in batch\n");
        std::fflush(stdout);
        // Held open until the parent kills this program; should the parent go first, its end
        // of the input closes and the batch is abandoned, never committed.
        std::getchar();
        std::_Exit(1);
    };
    CentralDelivery delivery(options);
    delivery.start();
    return app.exec();
}
