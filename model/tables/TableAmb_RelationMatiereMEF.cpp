#include "model/tables/TableAmb_RelationMatiereMEF.h"

#include "core/containers/ListeCardinal.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Ponderation.h"

namespace vsm {

void TXiRelationMatiereMEF::DeclarerValeursInterdites() {
    TXiRelationMatiereMEF_Base::DeclarerValeursInterdites();
    InterdireValeurReference(QStringLiteral("NumeroMatiere"), XiMatiere()->GetNumeroMatiereParDefaut());
}

void TXiRelationMatiereMEF::InitialiserArticleVide(TypeRelationMatiereMEF& AArticle) {
    TXiRelationMatiereMEF_Base::InitialiserArticleVide(AArticle);
    AArticle.NumeroPonderation = XiPonderation()->NumeroPonderationParDefaut();
    AArticle.NumeroDiscipline = 0;
    AArticle.ModaliteDElection = TypeModaliteDElection::SansModalite;
    AArticle.EffectifParGroupe = ParametresPrevisionnel() ? ParametresPrevisionnel()->EffectifParGroupeParDefaut()
                                                          : TParametresPrevisionnel().EffectifParGroupeParDefaut();
}

template <class Garder>
TCardinalDynArray TXiRelationMatiereMEF::Filtrer(const TCardinalDynArray& ANumeros, Garder AGarder) const {
    TypeListeCardinal gardes;
    for (const uint32_t n : ANumeros)
        if (const TypeRelationMatiereMEF* r = Contenu(n); r && AGarder(*r))
            gardes.Append(n);
    return gardes.Items();
}

TCardinalDynArray TXiRelationMatiereMEF::GetNumerosParDiscipline(uint32_t ANumeroDiscipline) {
    TypeRelationMatiereMEF cle;
    cle.NumeroDiscipline = ANumeroDiscipline;
    return FIndexDiscipline->ChercherNumeros(cle);
}

TCardinalDynArray TXiRelationMatiereMEF::GetNumerosParMatiere(uint32_t ANumeroMatiere) {
    TypeRelationMatiereMEF cle;
    cle.NumeroMatiere = ANumeroMatiere;
    return FIndexMatiereMEFModaliteMere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationMatiereMEF::GetNumerosParMEF(uint32_t ANumeroMEF) {
    TypeRelationMatiereMEF cle;
    cle.NumeroMEF = ANumeroMEF;
    return FIndexMEFMatiereModalitePonderationDurees->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationMatiereMEF::GetNumerosParPonderation(uint32_t ANumeroPonderation) {
    TypeRelationMatiereMEF cle;
    cle.NumeroPonderation = ANumeroPonderation;
    return FIndexPonderation->ChercherNumeros(cle);
}

TCardinalDynArray TXiRelationMatiereMEF::GetNumerosParMEFEtEffectif(uint32_t ANumeroMEF, uint32_t AEffectif) {
    return Filtrer(GetNumerosParMEF(ANumeroMEF),
                   [AEffectif](const TypeRelationMatiereMEF& r) { return r.Effectif == AEffectif; });
}

TCardinalDynArray TXiRelationMatiereMEF::GetNumerosParMatiereEtEffectifParGroupe(uint32_t ANumeroMatiere,
                                                                                 uint32_t AEffectifParGroupe) {
    return Filtrer(GetNumerosParMatiere(ANumeroMatiere), [AEffectifParGroupe](const TypeRelationMatiereMEF& r) {
        return r.EffectifParGroupe == AEffectifParGroupe;
    });
}

TCardinalDynArray TXiRelationMatiereMEF::GetNumerosParMatiereEtDiscipline(uint32_t ANumeroMatiere,
                                                                          uint32_t ANumeroDiscipline) {
    return Filtrer(GetNumerosParMatiere(ANumeroMatiere), [ANumeroDiscipline](const TypeRelationMatiereMEF& r) {
        return r.NumeroDiscipline == ANumeroDiscipline;
    });
}

void TXiRelationMatiereMEF::GetMatieres(uint32_t ANumero, uint32_t& ANumeroMatiereMere,
                                        uint32_t& ANumeroMatiere) const {
    ANumeroMatiereMere = 0;
    ANumeroMatiere = 0;
    const TypeRelationMatiereMEF* r = Contenu(ANumero);
    if (!r)
        return;
    ANumeroMatiere = r->NumeroMatiere;
    const TypeRelationMatiereMEF* mere = r->NumeroRelationMere ? Contenu(r->NumeroRelationMere) : nullptr;
    ANumeroMatiereMere = mere ? mere->NumeroMatiere : r->NumeroMatiere;
}

} // namespace vsm
