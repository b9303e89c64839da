#include "store/xi/ExceptionsXi.h"

#include "core/options/OptionsLibrairies.h"
#include "store/xi/Xi.h"

namespace vsm {

namespace {

QString MessageArticleInexistant(const TXi_* ATable) {
    const QString message = QStringLiteral("Article inexistant");
    if (ATable && OptionsLibrairies().debug)
        return ATable->ToString() + QLatin1Char(' ') + message;
    return message;
}

QString MessageReferencementInvalide(const TReferencements& AReferencements) {
    QString message = QStringLiteral("Erreur de référencement");
    if (!OptionsLibrairies().debug)
        return message;
    message += QStringLiteral(" :");
    bool premier = true;
    for (const auto& r : AReferencements) {
        message += premier ? QStringLiteral(" ") : QStringLiteral(", ");
        premier = false;
        if (r)
            message += r->ToString();
    }
    return message;
}

} // namespace

EExceptionArticleInexistant::EExceptionArticleInexistant(const TXi_* ATable, uint32_t ANumero)
    : Exception(MessageArticleInexistant(ATable)), FTable(ATable), FNumero(ANumero) {}

EExceptionReferencementInvalide::EExceptionReferencementInvalide(TReferencements AReferencements)
    : EOperationImpossibleCS(MessageReferencementInvalide(AReferencements)),
      FReferencements(std::move(AReferencements)) {}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    const TXi_* ATable, const std::vector<TypeReferencementAvecNumeros>& AReferencements, uint32_t ANumeroArticle)
    : EOperationImpossibleCS(QStringLiteral("Tentative de suppression d'un article référencé")), FTable(ATable),
      FNumeroArticle(ANumeroArticle) {
    if (!OptionsLibrairies().debug)
        return;
    QString message = Message() + QStringLiteral(" :");
    bool premier = true;
    for (const auto& r : AReferencements) {
        if (!r.FReferencement || r.FNumeros.empty())
            continue;
        message += premier ? QStringLiteral(" ") : QStringLiteral(", ");
        premier = false;
        message += r.FReferencement->ToStringAvecNumeros(r.FNumeros);
        FReferencements.push_back(r.FReferencement);
    }
    SetMessage(message);
}

EExceptionModificationIdent::EExceptionModificationIdent()
    : Exception(QStringLiteral("Tentative de modification d'un champ protégé") + QStringLiteral(" (ident)")) {}

EExceptionModificationImpossible::EExceptionModificationImpossible()
    : EOperationImpossibleCS(QStringLiteral("Erreur : modification de l'article impossible")) {}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TXi_* ATable)
    : EOperationImpossibleCS(QStringLiteral("Erreur : création de l'article impossible")) {
    if (ATable && OptionsLibrairies().debug)
        SetMessage(Message() + QStringLiteral("\n\r") + ATable->ToString());
}

} // namespace vsm
