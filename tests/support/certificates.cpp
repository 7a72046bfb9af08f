/*
 * Makes a throwaway certificate with the openssl program, for a server that a test runs over
 * https.
 */
#include "support/certificates.h"

#include <QProcess>
#include <QSslKey>

#include <stdexcept>

namespace mirea {

QSslConfiguration selfSignedFor(const QString& address) {
    QProcess openssl;
    // With "-keyout -" and no output file, the key and the certificate both come on standard
    // output. The address must be a numeric IP, as it also goes into the alternative name.
    openssl.start("openssl",
                  QProcess::splitCommand("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout - "
                                         "-subj /CN=" +
                                         address + " -addext subjectAltName=IP:" + address));
    if (!openssl.waitForFinished()) throw std::runtime_error("openssl made no certificate");
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate(pem));
    tls.setPrivateKey(QSslKey(pem, QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

QSslConfiguration trusted(const QSslConfiguration& tls) {
    auto defaults = QSslConfiguration::defaultConfiguration();
    // Replaces the default list of authorities for the whole process.
    defaults.setCaCertificates({tls.localCertificate()});
    QSslConfiguration::setDefaultConfiguration(defaults);
    return tls;
}

}  // namespace mirea
