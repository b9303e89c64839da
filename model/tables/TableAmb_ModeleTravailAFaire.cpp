#include "model/tables/TableAmb_ModeleTravailAFaire.h"

#include "platform/rtl/ComparaisonLocale.h"

#include <iterator>

namespace vsm {

namespace {

struct TypeModelePredefini {
    const char16_t* Libelle;
    TypeGenreTravailAFaire GenreTAF;
};

// In the order of the origins, from OCMTAF_Pre_LeconDuJour on.
constexpr TypeModelePredefini ModelesPredefinis[] = {
    {u"Leçon du jour", G1_AApprendre}, {u"Révisions", G1_AApprendre}, {u"Chapitre", G1_AApprendre},
    {u"Exercices n°", G2_AFaire},      {u"Rédaction", G2_AFaire},
};
static_assert(std::size(ModelesPredefinis) == OCMTAF_Pre_Redaction);

bool EstOriginePredefinie(TypeOrigineCreationModeleTravailAFaire AOrigine) {
    return AOrigine >= OCMTAF_Pre_LeconDuJour && AOrigine <= OCMTAF_Pre_Redaction;
}

} // namespace

void TXiModeleTravailAFaire_Base::GetNumerosParNumeroProfesseur(uint32_t ANumeroProfesseur,
                                                                TCardinalDynArray& ANumeros) {
    TypeModeleTravailAFaire cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    ANumeros = FIndexNumeroProfesseurLibelle->ChercherNumeros(cle, 1);
}

uint32_t TXiModeleTravailAFaire_Base::GetNumeroParProfesseurEtLibelle(uint32_t ANumeroProfesseur,
                                                                      const QString& ALibelle) {
    TypeModeleTravailAFaire cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    cle.Libelle = ALibelle;
    return FIndexNumeroProfesseurLibelle->ChercherPremier(cle);
}

uint32_t TXiModeleTravailAFaire_Base::GetNumeroParOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine) {
    TypeModeleTravailAFaire cle;
    cle.OrigineCreation = AOrigine;
    if (DeclIndexOrigineCreation(cle) != modeUnique)
        return 0;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

void TXiModeleTravailAFaire::InitialiserArticleVide(TypeModeleTravailAFaire& AArticle) {
    TXiModeleTravailAFaire_Base::InitialiserArticleVide(AArticle);
    AArticle.OrigineCreation = OCMTAF_Utilisateur;
}

TypeModeIndexation TXiModeleTravailAFaire::DeclIndexOrigineCreation(const TypeModeleTravailAFaire& AArticle) {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

bool TXiModeleTravailAFaire::EstModifiable(uint32_t ANumero) {
    const TypeModeleTravailAFaire* a = Contenu(ANumero);
    return a && a->OrigineCreation == OCMTAF_Utilisateur;
}

bool TXiModeleTravailAFaire::EstSupprimable(uint32_t ANumero) {
    const TypeModeleTravailAFaire* a = Contenu(ANumero);
    return a && a->OrigineCreation == OCMTAF_Utilisateur;
}

TypeOrigineCreationModeleTravailAFaire TXiModeleTravailAFaire_Base::OrigineParLibelle(const QString& ALibelle) {
    for (size_t i = 0; i < std::size(ModelesPredefinis); ++i)
        if (AnsiSameText(ALibelle, QString::fromUtf16(ModelesPredefinis[i].Libelle)))
            return TypeOrigineCreationModeleTravailAFaire(i + 1);
    return OCMTAF_Utilisateur;
}

QString TXiModeleTravailAFaire::LibelleDOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine) {
    return EstOriginePredefinie(AOrigine) ? QString::fromUtf16(ModelesPredefinis[AOrigine - 1].Libelle) : QString();
}

TypeGenreTravailAFaire TXiModeleTravailAFaire::GenreTAFDOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine) {
    return EstOriginePredefinie(AOrigine) ? ModelesPredefinis[AOrigine - 1].GenreTAF : G0_Tous;
}

} // namespace vsm
