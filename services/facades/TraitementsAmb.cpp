#include "services/facades/TraitementsAmb.h"

#include "core/journal/Traceur.h"
#include "platform/rtl/Exceptions.h"

#include <exception>

namespace vsm::traitements {

namespace {

void TracerEchec(const char* AOperation, const QString& AClasse, const QString& AMessage) {
    TCustomTraceur::TracerChaine(TraceurGlobal(), QStringLiteral("Traitement ") + QString::fromLatin1(AOperation) +
                                                      QStringLiteral(" refusé : ") + AClasse + QStringLiteral(" : ") +
                                                      AMessage);
}

} // namespace

bool Executer(const char* AOperation, const std::function<void()>& AAction) {
    try {
        AAction();
        return true;
    } catch (const Exception& e) {
        TracerEchec(AOperation, QString::fromLatin1(e.ClassName()), e.Message());
    } catch (const std::exception& e) {
        TracerEchec(AOperation, QStringLiteral("std::exception"), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        TracerEchec(AOperation, QStringLiteral("?"), QStringLiteral("exception inconnue"));
    }
    return false;
}

void ErreurInterfaceService(const TGUID& AIID) {
    throw Exception(QStringLiteral("Erreur interne : le service recensé ne répond pas à l'interface ") +
                    AIID.ToString());
}

} // namespace vsm::traitements
