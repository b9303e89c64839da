#include "model/tables/TableAmb_RelationEleveResponsable.h"

#include "platform/rtl/Chaines.h"

#include <vector>

namespace vsm {

namespace {

TCardinalDynArray Tableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

// --- Lookups of the generated class

uint32_t TXiRelationEleveResponsable_Base::NumeroRelation(uint32_t AEleve, uint32_t AResponsable) {
    TypeRelationEleveResponsable cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroResponsable = AResponsable;
    return FIndexNumeroEleveNumeroResponsable->ChercherPremier(cle);
}

uint32_t TXiRelationEleveResponsable_Base::RelationDuResponsableLegal(uint32_t AEleve, uint32_t ARang) {
    if (ARang == 0)
        return 0;
    TypeRelationEleveResponsable cle;
    cle.NumeroEleve = AEleve;
    cle.ResponsableLegal = ARang;
    return FIndexNumeroEleveResponsableLegal->ChercherPremier(cle);
}

TCardinalDynArray TXiRelationEleveResponsable_Base::ListerParEleve(uint32_t AEleve) {
    TypeRelationEleveResponsable cle;
    cle.NumeroEleve = AEleve;
    return FIndexNumeroEleveResponsableLegal->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationEleveResponsable_Base::ListerParLienParente(uint32_t ALien) {
    TypeRelationEleveResponsable cle;
    cle.NumeroLienParente = ALien;
    return FIndexNumeroLienParente->ChercherNumeros(cle);
}

TCardinalDynArray TXiRelationEleveResponsable_Base::ListerParResponsable(uint32_t AResponsable) {
    TypeRelationEleveResponsable cle;
    cle.NumeroResponsable = AResponsable;
    return FIndexNumeroResponsableNumeroEleve->ChercherNumeros(cle, 1);
}

TypeEnsembleCardinal TXiRelationEleveResponsable_Base::ResponsablesDEleve(uint32_t AEleve) {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ListerParEleve(AEleve))
        r.Add(Contenu(n)->NumeroResponsable);
    return r;
}

TypeEnsembleCardinal TXiRelationEleveResponsable_Base::ElevesDuResponsable(uint32_t AResponsable) {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ListerParResponsable(AResponsable))
        r.Add(Contenu(n)->NumeroEleve);
    return r;
}

bool TXiRelationEleveResponsable_Base::ResponsableAEleveInscritALaDate(uint32_t AResponsable, TDateTime ADate) {
    TypeRelationEleveResponsable cle;
    cle.NumeroResponsable = AResponsable;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexNumeroResponsableNumeroEleve, &cle, 1);
    TypeRelationEleveResponsable r;
    while (curseur.SuivantEtLire(&r) && r.NumeroResponsable == AResponsable) {
        const TDateTime sortie = FXiEleve->GetDateSortieEtablissement(r.NumeroEleve);
        if (sortie == 0 || sortie >= ADate)
            return true;
    }
    return false;
}

// --- Lookups of the table

const TypeRelationEleveResponsable* TXiRelationEleveResponsable::Relation(uint32_t AEleve, uint32_t AResponsable) {
    const uint32_t n = NumeroRelation(AEleve, AResponsable);
    return n ? Contenu(n) : nullptr;
}

uint32_t TXiRelationEleveResponsable::NumeroResponsableLegal(uint32_t AEleve, uint32_t ARang) {
    const uint32_t n = RelationDuResponsableLegal(AEleve, ARang);
    return n ? Contenu(n)->NumeroResponsable : 0;
}

TCardinalDynArray TXiRelationEleveResponsable::ElevesDontResponsableLegal(uint32_t AResponsable) {
    std::vector<uint32_t> r;
    for (const uint32_t n : ListerParResponsable(AResponsable)) {
        const TypeRelationEleveResponsable* a = Contenu(n);
        if (a->ResponsableLegal == 1 || a->ResponsableLegal == 2)
            r.push_back(a->NumeroEleve);
    }
    return Tableau(r);
}

TCardinalDynArray TXiRelationEleveResponsable::ResponsablesDEleveParLegalite(uint32_t AEleve, uint32_t AFiltre) {
    auto garde = [AFiltre](uint32_t ARang) {
        switch (AFiltre) {
        case FiltreResponsablesNonLegaux:
        case FiltreResponsableLegal1:
        case FiltreResponsableLegal2:
            return ARang == AFiltre;
        case FiltreResponsablesLegaux:
            return ARang == 1 || ARang == 2;
        default:
            return false;
        }
    };
    std::vector<uint32_t> r;
    for (const uint32_t n : ListerParEleve(AEleve)) {
        const TypeRelationEleveResponsable* a = Contenu(n);
        if (garde(a->ResponsableLegal))
            r.push_back(a->NumeroResponsable);
    }
    return Tableau(r);
}

TCardinalDynArray TXiRelationEleveResponsable::ResponsablesDEleveDeRang(uint32_t AEleve, uint32_t ARang) {
    std::vector<uint32_t> r;
    for (const uint32_t n : ListerParEleve(AEleve)) {
        const TypeRelationEleveResponsable* a = Contenu(n);
        if (a->ResponsableLegal == ARang)
            r.push_back(a->NumeroResponsable);
    }
    return Tableau(r);
}

uint32_t TXiRelationEleveResponsable::NombreResponsablesSansEleve() const {
    TypeEnsembleCardinal avecEleve;
    for (const uint32_t n : Numeros())
        avecEleve.Add(Contenu(n)->NumeroResponsable);
    return FXiResponsable->NombreArticles() - uint32_t(avecEleve.Count());
}

uint32_t TXiRelationEleveResponsable::NombreResponsablesAvecEleveALaDate(TDateTime ADate) {
    uint32_t r = 0;
    for (const uint32_t n : FXiResponsable->Numeros())
        if (ResponsableAEleveInscritALaDate(n, ADate))
            ++r;
    return r;
}

bool TXiRelationEleveResponsable::AucunResponsableJoignableParSMS(uint32_t AEleve) {
    const TypeEnsembleCardinal responsables = ResponsablesDEleve(AEleve);
    for (int32_t i = 0; i < responsables.Count(); ++i) {
        const uint32_t responsable = responsables[i];
        const TypeRelationEleveResponsable* a = Relation(AEleve, responsable);
        if (a && a->DestinataireInfosEleve && FXiResponsable->Contenu(responsable) &&
            FXiResponsable->GetSMSAutorise(responsable) &&
            !Trim(FXiResponsable->GetNumeroTelephonePortable(responsable)).isEmpty())
            return false;
    }
    return true;
}

TypeEnsembleCardinal TXiRelationEleveResponsable::ElevesDuResponsableALaDate(uint32_t AResponsable,
                                                                             bool AVecAccesEspaceParents,
                                                                             TDateTime ADate) {
    TypeEnsembleCardinal r;
    const TypeEnsembleCardinal eleves = ElevesDuResponsable(AResponsable);
    for (int32_t i = 0; i < eleves.Count(); ++i) {
        const uint32_t eleve = eleves[i];
        const TDateTime sortie = FXiEleve->GetDateSortieEtablissement(eleve);
        if (sortie != 0 && sortie < ADate)
            continue;
        if (AVecAccesEspaceParents && !AAccesEspaceParentsPour(AResponsable, eleve))
            continue;
        r.Add(eleve);
    }
    return r;
}

bool TXiRelationEleveResponsable::AAccesEspaceParentsPour(uint32_t AResponsable, uint32_t AEleve) {
    const TypeRelationEleveResponsable* a = Relation(AEleve, AResponsable);
    return a && a->AccesEspaceParents;
}

bool TXiRelationEleveResponsable::EstDestinataireInfosElevePour(uint32_t AResponsable, uint32_t AEleve) {
    const TypeRelationEleveResponsable* a = Relation(AEleve, AResponsable);
    return a && a->DestinataireInfosEleve;
}

TypeEnsembleCardinal TXiRelationEleveResponsable::DestinatairesInfosEleve(uint32_t AEleve) {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ListerParEleve(AEleve)) {
        const TypeRelationEleveResponsable* a = Contenu(n);
        if (a->DestinataireInfosEleve)
            r.Add(a->NumeroResponsable);
    }
    return r;
}

TypeEnsembleCardinal TXiRelationEleveResponsable::DestinatairesInfosEleves(std::span<const uint32_t> AEleves) {
    TypeEnsembleCardinal r;
    for (const uint32_t eleve : AEleves)
        r.Add(DestinatairesInfosEleve(eleve));
    return r;
}

} // namespace vsm
