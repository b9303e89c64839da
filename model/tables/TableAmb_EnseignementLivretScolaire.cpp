#include "model/tables/TableAmb_EnseignementLivretScolaire.h"

#include "core/containers/EnsembleCardinal.h"

namespace vsm {

uint32_t TXiEnseignementLivretScolaire::GetNumero(uint32_t ANumeroFiliere, uint32_t ANumeroMetaMatiere,
                                                  TypeGenreEnseignement AGenre) const {
    TypeEnseignementLivretScolaire cle;
    cle.NumeroFiliere = ANumeroFiliere;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    cle.GenreEnseignement = AGenre;
    return FIndexFiliereMetaMatiereGenre->ChercherPremier(cle, 3);
}

TCardinalDynArray TXiEnseignementLivretScolaire::ListerParFiliere(uint32_t ANumeroFiliere) const {
    TypeEnseignementLivretScolaire cle;
    cle.NumeroFiliere = ANumeroFiliere;
    return FIndexFiliereGenreRang->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiEnseignementLivretScolaire::ListerParFiliereEtGenre(uint32_t ANumeroFiliere,
                                                                         TypeGenreEnseignement AGenre) const {
    TypeEnseignementLivretScolaire cle;
    cle.NumeroFiliere = ANumeroFiliere;
    cle.GenreEnseignement = AGenre;
    return FIndexFiliereGenreRang->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiEnseignementLivretScolaire::ListerParFiliereEtMetaMatiere(uint32_t ANumeroFiliere,
                                                                               uint32_t ANumeroMetaMatiere) const {
    TypeEnseignementLivretScolaire cle;
    cle.NumeroFiliere = ANumeroFiliere;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    return FIndexFiliereMetaMatiereGenre->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiEnseignementLivretScolaire::ListerParMetaMatiere(uint32_t ANumeroMetaMatiere) const {
    TypeEnseignementLivretScolaire cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    return FIndexMetaMatiere->ChercherNumeros(cle, 1);
}

bool TXiEnseignementLivretScolaire::EstMetaMatiereUtilisee(uint32_t ANumeroMetaMatiere) const {
    TypeEnseignementLivretScolaire cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    return FIndexMetaMatiere->ChercherPremier(cle, 1) != 0;
}

TCardinalDynArray TXiEnseignementLivretScolaire::ListerMetaMatieresDeFiliere(uint32_t ANumeroFiliere) const {
    TypeEnseignementLivretScolaire cle;
    cle.NumeroFiliere = ANumeroFiliere;
    TypeEnsembleCardinal metas;
    for (uint32_t n : FIndexFiliereMetaMatiereGenre->ChercherNumeros(cle, 1))
        if (const TypeEnseignementLivretScolaire* e = Contenu(n))
            metas.Add(e->NumeroMetaMatiere);
    return metas.GetItems();
}

bool TXiEnseignementLivretScolaire::GetGenreDeMetaMatiere(uint32_t ANumeroMetaMatiere, uint32_t ANumeroFiliere,
                                                          TypeGenreEnseignement& AGenre) const {
    AGenre = EnsCommun;
    const TCardinalDynArray numeros = ListerParFiliereEtMetaMatiere(ANumeroFiliere, ANumeroMetaMatiere);
    const TypeEnseignementLivretScolaire* premier = numeros.empty() ? nullptr : Contenu(numeros[0]);
    if (!premier)
        return false;
    AGenre = premier->GenreEnseignement;
    return true;
}

} // namespace vsm
