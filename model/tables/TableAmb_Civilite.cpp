#include "model/tables/TableAmb_Civilite.h"

#include "model/settings/PaysDistribution.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"

namespace vsm {

namespace {

struct AbreviationsCivilite {
    const char* Monsieur;
    const char* Mademoiselle;
    const char* Madame;
    const char* Combinee;
};

const AbreviationsCivilite& AbreviationsDuPays(TypeInfoBasePaysDistribution APays) {
    static const AbreviationsCivilite italie{"Prof.", "Prof.ssa", "Sig", "Prof., Prof.ssa"};
    static const AbreviationsCivilite angleterre{"Mr", "Ms", "Ms", "Mr, Mrs"};
    static const AbreviationsCivilite autres{"M.", "Mlle", "Mme", "M,Mme"};
    switch (APays) {
    case IBP_ITALIE:
        return italie;
    case IBP_ANGLETERRE:
        return angleterre;
    default:
        return autres;
    }
}

bool Egal(const QString& ATexte, const char* AAbreviation) {
    return AnsiSameText(ATexte, QString::fromUtf8(AAbreviation));
}

} // namespace

bool TXiCivilite::EstNomRenseigne(uint32_t ANumero) const {
    const TypeCivilite* a = Contenu(ANumero);
    return a && !Trim(a->Nom).isEmpty();
}

uint32_t TXiCivilite::GetNumeroParNom(const QString& ANom) const {
    TypeCivilite cle;
    cle.Nom = ANom;
    return FIndexNom->ChercherPremier(cle);
}

uint32_t TXiCivilite::ChercherParNom(const QString& ANom, bool ATolerant) {
    return ATolerant ? ChercherParLibelleTolerant(FIndexNom, ANom) : GetNumeroParNom(ANom);
}

TypeOrigineCreationCivilite TXiCivilite::OrigineDeCivilite(const QString& ATexte, int32_t AMode) {
    const AbreviationsCivilite& abr = AbreviationsDuPays(PaysDeDistribution());
    const QString texte = Trim(ATexte);
    if (Egal(texte, abr.Monsieur))
        return OCC_Pre_Monsieur;
    if (Egal(texte, abr.Mademoiselle))
        return OCC_Pre_Mademoiselle;
    if (Egal(texte, abr.Madame))
        return OCC_Pre_Madame;
    if (AMode == 3 && Egal(texte, "M. et Mme"))
        return OCC_Pre_MonsieurMadame;
    if (AMode == 2 && Egal(texte, abr.Combinee))
        return OCC_Pre_MonsieurMadame;
    return OCC_Utilisateur;
}

TypeModeIndexation TXiCivilite::DeclIndexOrigineCreation(const TypeCivilite& AArticle) {
    return AArticle.OrigineCreation >= OCC_Pre_Monsieur && AArticle.OrigineCreation <= OCC_Pre_MonsieurMadame
               ? modeUnique
               : modeNonIndexe;
}

void TXiCivilite::InitialiserArticleVide(TypeCivilite& AArticle) {
    TXiCivilite_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCC_Utilisateur;
}

} // namespace vsm
