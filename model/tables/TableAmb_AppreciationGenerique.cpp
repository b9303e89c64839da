#include "model/tables/TableAmb_AppreciationGenerique.h"

namespace vsm {

uint32_t TXiAppreciationGenerique::GetNumeroParFamilleProfesseurLibelle(uint32_t ANumeroFamille,
                                                                        uint32_t ANumeroProfesseur,
                                                                        const QString& ALibelle) {
    TypeAppreciationGenerique cle;
    cle.NumeroFamilleGenerique = ANumeroFamille;
    cle.NumeroProfesseur = ANumeroProfesseur;
    cle.Libelle = ALibelle;
    return FIndexNumeroFamilleGeneriqueNumeroProfesseurLibelle->ChercherPremier(cle);
}

TCardinalDynArray TXiAppreciationGenerique::GetNumerosParNumeroFamilleGenerique(uint32_t ANumeroFamille) {
    TypeAppreciationGenerique cle;
    cle.NumeroFamilleGenerique = ANumeroFamille;
    return FIndexNumeroFamilleGeneriqueNumeroProfesseurLibelle->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiAppreciationGenerique::GetNumerosParNumeroProfesseur(uint32_t ANumeroProfesseur) {
    TypeAppreciationGenerique cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    return FIndexNumeroProfesseur->ChercherNumeros(cle);
}

void TXiAppreciationGenerique::GetNumerosDeFamilleEtProfesseur(uint32_t ANumeroFamille, uint32_t ANumeroProfesseur,
                                                               TypeListeCardinal& AListe, bool AAvecCommunes) {
    AListe.Clear();
    TypeAppreciationGenerique cle;
    cle.NumeroFamilleGenerique = ANumeroFamille;
    cle.NumeroProfesseur = ANumeroProfesseur;
    AListe.Append(FIndexNumeroFamilleGeneriqueNumeroProfesseurLibelle->ChercherNumeros(cle, 2));
    // The common texts are the teacher's own when the teacher is 0: listed once.
    if (AAvecCommunes && ANumeroProfesseur != 0) {
        cle.NumeroProfesseur = 0;
        AListe.Append(FIndexNumeroFamilleGeneriqueNumeroProfesseurLibelle->ChercherNumeros(cle, 2));
    }
}

uint32_t TXiAppreciationGenerique::GetNumeroParLibelleApproche(uint32_t ANumeroFamille, uint32_t ANumeroProfesseur,
                                                               bool ASansAccents, const QString& ALibelle) {
    if (!ASansAccents)
        return GetNumeroParFamilleProfesseurLibelle(ANumeroFamille, ANumeroProfesseur, ALibelle);
    TypeAppreciationGenerique cle;
    cle.NumeroFamilleGenerique = ANumeroFamille;
    cle.NumeroProfesseur = ANumeroProfesseur;
    return ChercherParLibelleTolerant(FIndexNumeroFamilleGeneriqueNumeroProfesseurLibelle, ALibelle, &cle);
}

int32_t TXiAppreciationGenerique::LongueurMaxLibelle(TypeGenresFamilleGenerique AGenres) const {
    int32_t r = 0;
    for (const uint32_t n : Numeros()) {
        const TypeAppreciationGenerique* a = Contenu(n);
        const TypeFamilleGenerique* f = FXiFamilleGenerique->Contenu(a->NumeroFamilleGenerique);
        if (f && (AGenres & (1u << uint32_t(f->Genre))) && a->Libelle.size() > r)
            r = int32_t(a->Libelle.size());
    }
    return r;
}

} // namespace vsm
