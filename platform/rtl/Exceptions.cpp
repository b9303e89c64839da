#include "platform/rtl/Exceptions.h"

#include <cstring>

namespace vsm {

Exception::Exception(const QString& AMessage) : FMessage(AMessage), FWhat(AMessage.toStdString()) {}

Exception::~Exception() = default;

void Exception::SetMessage(const QString& AMessage) {
    FMessage = AMessage;
    FWhat = AMessage.toStdString();
}

void RaiseLastOSError(int ACode, const QString& AOperation) {
    QString texte = QString::fromLocal8Bit(std::strerror(ACode));
    if (!AOperation.isEmpty())
        texte = AOperation + QStringLiteral(" : ") + texte;
    throw EOSError(QStringLiteral("Erreur système. Code : %1.\n%2").arg(ACode).arg(texte), ACode);
}

void Abort() { throw EAbort(QStringLiteral("Opération abandonnée")); }

} // namespace vsm
