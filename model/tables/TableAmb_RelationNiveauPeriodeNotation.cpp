#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"

#include "core/containers/ListeCardinal.h"
#include "model/tables/TableAmb_Niveau.h"

#include <QtCore/QStringList>

namespace vsm {

void TXiRelationNiveauPeriodeNotation::InitialiserArticleVide(TypeRelationNiveauPeriodeNotation& AArticle) {
    TXiRelationNiveauPeriodeNotation_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCRNPN_Utilisateur;
}

TypeModeIndexation
TXiRelationNiveauPeriodeNotation::DeclIndexOrigineCreation(const TypeRelationNiveauPeriodeNotation& AArticle) {
    return AArticle.OrigineCreation == OCRNPN_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiRelationNiveauPeriodeNotation::GetNumeroRelation(uint32_t ANumeroPeriodeNotation,
                                                             uint32_t ANumeroNiveau) const {
    TypeRelationNiveauPeriodeNotation cle;
    cle.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    cle.NumeroNiveau = ANumeroNiveau;
    return FIndexPeriodeNiveau->ChercherPremier(cle, 2);
}

TCardinalDynArray TXiRelationNiveauPeriodeNotation::GetNumerosRelationsDuNiveau(uint32_t ANumeroNiveau) const {
    TypeRelationNiveauPeriodeNotation cle;
    cle.NumeroNiveau = ANumeroNiveau;
    return FIndexNiveauPeriode->ChercherNumeros(cle, 1);
}

TCardinalDynArray
TXiRelationNiveauPeriodeNotation::GetNumerosRelationsDePeriode(uint32_t ANumeroPeriodeNotation) const {
    TypeRelationNiveauPeriodeNotation cle;
    cle.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    return FIndexPeriodeNiveau->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationNiveauPeriodeNotation::GetNiveauxDePeriode(uint32_t ANumeroPeriodeNotation) const {
    TypeListeCardinal niveaux;
    for (uint32_t n : GetNumerosRelationsDePeriode(ANumeroPeriodeNotation))
        niveaux.Append(Contenu(n)->NumeroNiveau);
    return niveaux.Items();
}

QString TXiRelationNiveauPeriodeNotation::GetLibellesNiveauxDePeriode(uint32_t ANumeroPeriodeNotation) const {
    QStringList libelles;
    for (uint32_t n : GetNiveauxDePeriode(ANumeroPeriodeNotation))
        libelles << (FXiNiveau ? FXiNiveau->GetLibelle(n, false) : QString());
    return libelles.join(QLatin1Char(','));
}

TypeOrigineCreationRelationNiveauperiodeNotation
TXiRelationNiveauPeriodeNotation::OrigineCreationDepuis(TypeOrigineCreationNiveau AOrigineNiveau,
                                                        TypeOrigineCreationPeriodeNotation AOrigineCreationPeriode) {
    if (AOrigineNiveau == OCN_Pre_3EME && AOrigineCreationPeriode == OCPN_Expl_BrevetBlanc)
        return OCRNPN_Expl_3iemeBrevetBlanc;
    if (AOrigineNiveau == OCN_Pre_TERMINALE && AOrigineCreationPeriode == OCPN_Expl_BacBlanc)
        return OCRNPN_Expl_TerminaleBacBlanc;
    return OCRNPN_Utilisateur;
}

} // namespace vsm
