#include "core/objects/Type_PublishSubscribeStd.h"

namespace vsm {

namespace {
constexpr const char* cNomsTypeOperation[cNbTypeOperation] = {
    "NotifGenerique",    "AvantCreation",    "ApresCreation",    "AvantModification",
    "ApresModification", "AvantSuppression", "ApresSuppression",
};
constexpr const char* cNomsTypeOperationOuverture[cNbTypeOperationOuverture] = {
    "NotifAvantOuverture",
    "NotifApresOuverture",
    "NotifAvantFermeture",
    "NotifApresFermeture",
};
} // namespace

QString NomTypeOperation(TypeOperation AOperation) {
    return AOperation < cNbTypeOperation ? QString::fromLatin1(cNomsTypeOperation[AOperation]) : QString();
}

QString NomTypeOperationOuverture(TypeOperationOuverture AOperation) {
    return AOperation < cNbTypeOperationOuverture ? QString::fromLatin1(cNomsTypeOperationOuverture[AOperation])
                                                  : QString();
}

} // namespace vsm
