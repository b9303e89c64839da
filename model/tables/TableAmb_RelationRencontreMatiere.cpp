#include "model/tables/TableAmb_RelationRencontreMatiere.h"

#include "model/tables/TableAmb_Matiere.h"

namespace vsm {

TypeModeIndexation TXiRelationRencontreMatiere::DeclIndexMatiere(const TypeRelationRencontreMatiere& AArticle) {
    return AArticle.NumeroMatiere != 0 ? modeUnique : modeNonUnique;
}

TCardinalDynArray TXiRelationRencontreMatiere_Base::ListerParRencontre(uint32_t ARencontre) {
    TypeRelationRencontreMatiere cle;
    cle.NumeroRencontre = ARencontre;
    return FIndexRencontreMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationRencontreMatiere_Base::ListerParMatiere(uint32_t AMatiere) {
    TypeRelationRencontreMatiere cle;
    cle.NumeroMatiere = AMatiere;
    return FIndexNumeroMatiere->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationRencontreMatiere_Base::ListerParMatiereUtilisateur(uint32_t AMatiere) {
    TypeRelationRencontreMatiere cle;
    cle.NumeroMatiereUtilisateur = AMatiere;
    return FIndexNumeroMatiereUtilisateur->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiRelationRencontreMatiere_Base::ListerParRencontreEtMatiere(uint32_t ARencontre,
                                                                                uint32_t AMatiere) {
    TypeRelationRencontreMatiere cle;
    cle.NumeroRencontre = ARencontre;
    cle.NumeroMatiere = AMatiere;
    return FIndexRencontreMatiere->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiRelationRencontreMatiere_Base::MatieresDeRencontre(uint32_t ARencontre, bool ATrier) {
    const uint32_t parDefaut = FXiMatiere ? FXiMatiere->GetNumeroMatiereParDefaut() : 0;
    TypeEnsembleCardinal matieres;
    for (const uint32_t n : ListerParRencontre(ARencontre)) {
        const TypeRelationRencontreMatiere* r = Contenu(n);
        if (r->NumeroMatiereUtilisateur != 0) {
            if (r->NumeroMatiereUtilisateur != parDefaut)
                matieres.Add(r->NumeroMatiereUtilisateur);
        } else if (r->NumeroMatiere != 0) {
            matieres.Add(r->NumeroMatiere);
        }
    }
    const TCardinalDynArray croissantes = matieres.GetItems();
    if (!ATrier || !FXiMatiere)
        return croissantes;
    return FXiMatiere->IndexLibelleCode()->TrierNumeros(
        std::span<const uint32_t>(croissantes.data(), croissantes.size()), true);
}

TypeEnsembleCardinal TXiRelationRencontreMatiere_Base::RelationsSansMatiere(uint32_t ARencontre) {
    const uint32_t parDefaut = FXiMatiere ? FXiMatiere->GetNumeroMatiereParDefaut() : 0;
    TypeEnsembleCardinal r;
    for (const uint32_t n : ListerParRencontre(ARencontre)) {
        const TypeRelationRencontreMatiere* a = Contenu(n);
        if (a->NumeroMatiere == 0 && (a->NumeroMatiereUtilisateur == 0 || a->NumeroMatiereUtilisateur == parDefaut))
            r.Add(n);
    }
    return r;
}

TypeEnsembleCardinal TXiRelationRencontreMatiere_Base::MatieresAffecteesDeRencontre(uint32_t ARencontre) {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ListerParRencontre(ARencontre))
        if (Contenu(n)->NumeroMatiere != 0)
            r.Add(Contenu(n)->NumeroMatiere);
    return r;
}

} // namespace vsm
