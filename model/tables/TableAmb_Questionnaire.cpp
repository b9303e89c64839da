#include "model/tables/TableAmb_Questionnaire.h"

#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Professeur.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"

#include <limits>

namespace vsm {

void TXiQuestionnaire::InitialiserArticleVide(TypeQuestionnaire& AArticle) {
    TXiQuestionnaire_Base::InitialiserArticleVide(AArticle);
    AArticle.DateDeCreation = Now();
    AArticle.ModeFonctionnement = MQZ_Sommatif;
    AArticle.AccesFeedback = FBQ_Immediat;
    AArticle.Pagination = PQZ_ListeHorizontale;
    AArticle.NombreExosSoumis = std::numeric_limits<int32_t>::max();
    AArticle.FormatIndiceReponse = FIR_IndiceChiffre;
}

namespace {

// The ident of an owner; EExceptionArticleInexistant when it does not exist.
uint32_t IdentProprietaire(const TXiClientServeur_* ATable, uint32_t AProprietaire) {
    if (!ATable->ExisteArticle(AProprietaire))
        throw EExceptionArticleInexistant(ATable, AProprietaire);
    return ATable->IdentDeNumero(AProprietaire);
}

} // namespace

QString TXiQuestionnaire_Base::RepertoireProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                                      uint32_t AProprietaire) const {
    switch (AGenre) {
    case GPQ_Professeur:
        return QStringLiteral("prof") + QString::number(IdentProprietaire(FXiProfesseur, AProprietaire)) +
               QLatin1Char('\\');
    case GPQ_Personnel:
        return QStringLiteral("perso") + QString::number(IdentProprietaire(FXiPersonnel, AProprietaire)) +
               QLatin1Char('\\');
    }
    return {};
}

} // namespace vsm
