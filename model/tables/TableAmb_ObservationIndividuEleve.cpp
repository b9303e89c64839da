#include "model/tables/TableAmb_ObservationIndividuEleve.h"

#include "model/tables/TableAmb_Observation.h"

#include <cmath>

namespace vsm {

namespace {

TCardinalDynArray EnTableau(const TypeEnsembleCardinal& AEnsemble) { return AEnsemble.GetItems(); }

} // namespace

TCardinalDynArray TXiObservationIndividuEleve::ListerParEleve(uint32_t ANumeroEleve) const {
    TypeObservationIndividuEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexNumeroEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiObservationIndividuEleve::ListerParObservation(uint32_t ANumeroObservation) const {
    TypeObservationIndividuEleve cle;
    cle.NumeroObservation = ANumeroObservation;
    return FIndexNumeroObservation->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiObservationIndividuEleve::ListerParPunition(uint32_t ANumeroPunition) const {
    TypeObservationIndividuEleve cle;
    cle.NumeroPunition = ANumeroPunition;
    return FIndexNumeroPunition->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiObservationIndividuEleve::ListerParIndividu(uint32_t ANumeroIndividu,
                                                                 TypeGenreIndividu AGenreIndividu) const {
    TypeObservationIndividuEleve cle;
    cle.GenreIndividu = AGenreIndividu;
    cle.NumeroIndividu = ANumeroIndividu;
    return FIndexGenreIndividuNumeroIndividu->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiObservationIndividuEleve::ListerEntreDates(TDateTime ADebut, TDateTime AFin) const {
    TypeEnsembleCardinal trouvees;
    TypeObservationIndividuEleve cle;
    cle.DTObservation = ADebut;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexDTObservationNumeroEleve, &cle, 1);
    while (curseur.Suivant()) {
        if (!(Contenu(curseur.FNumero)->DTObservation < AFin))
            break;
        trouvees.Add(curseur.FNumero);
    }
    return EnTableau(trouvees);
}

TCardinalDynArray TXiObservationIndividuEleve::ListerDEleveEntreDates(uint32_t ANumeroEleve, TDateTime ADebut,
                                                                      TDateTime AFin) const {
    TypeEnsembleCardinal trouvees;
    TypeObservationIndividuEleve cle;
    cle.DTObservation = ADebut;
    cle.NumeroEleve = ANumeroEleve;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexDTObservationNumeroEleve, &cle, 2);
    while (curseur.Suivant()) {
        const TypeObservationIndividuEleve* a = Contenu(curseur.FNumero);
        if (!(a->DTObservation < AFin))
            break;
        if (a->NumeroEleve == ANumeroEleve)
            trouvees.Add(curseur.FNumero);
    }
    return EnTableau(trouvees);
}

TCardinalDynArray TXiObservationIndividuEleve::ListerDEleveParJours(uint32_t ANumeroEleve, TDateTime ADebut,
                                                                    TDateTime AFin) const {
    // Whole days on both ends, so that a bound holding a time of day still
    // takes its whole day.
    const TDateTime premier = std::trunc(ADebut);
    const TDateTime dernier = std::trunc(AFin);
    TypeEnsembleCardinal trouvees;
    TypeObservationIndividuEleve cle;
    cle.DTObservation = premier;
    cle.NumeroEleve = ANumeroEleve;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexDTObservationNumeroEleve, &cle, 2);
    while (curseur.Suivant()) {
        const TypeObservationIndividuEleve* a = Contenu(curseur.FNumero);
        const TDateTime jour = std::trunc(a->DTObservation);
        if (jour < premier || jour > dernier)
            break;
        if (a->NumeroEleve == ANumeroEleve)
            trouvees.Add(curseur.FNumero);
    }
    return EnTableau(trouvees);
}

TCardinalDynArray TXiObservationIndividuEleve::ListerDEleveParGenre(uint32_t ANumeroEleve,
                                                                    TypeGenreObservationVS AGenre, TDateTime ADebut,
                                                                    TDateTime AFin) const {
    TypeEnsembleCardinal libelles;
    for (uint32_t n : FXiObservation->ListerParGenre(AGenre))
        libelles.Add(n);
    TypeEnsembleCardinal trouvees;
    for (uint32_t n : ListerDEleveParJours(ANumeroEleve, ADebut, AFin))
        if (libelles.Contains(Contenu(n)->NumeroObservation))
            trouvees.Add(n);
    return EnTableau(trouvees);
}

uint32_t TXiObservationIndividuEleve::GetDefautDeCarnetDuJour(uint32_t ANumeroEleve, TDateTime ADate) const {
    const TCardinalDynArray defauts = ListerDefautsDeCarnet(ANumeroEleve, ADate, ADate);
    return defauts.empty() ? 0 : defauts[0];
}

TCardinalDynArray TXiObservationIndividuEleve::ListerDefautsDeCarnetDuJour(std::span<const uint32_t> AEleves,
                                                                           TDateTime ADate) const {
    TypeEnsembleCardinal trouvees;
    for (uint32_t eleve : AEleves)
        if (const uint32_t n = GetDefautDeCarnetDuJour(eleve, ADate))
            trouvees.Add(n);
    return EnTableau(trouvees);
}

bool TXiObservationIndividuEleve::TousOntDefautDeCarnetLeJour(std::span<const uint32_t> AEleves,
                                                              TDateTime ADate) const {
    return !AEleves.empty() && ListerDefautsDeCarnetDuJour(AEleves, ADate).size() == AEleves.size();
}

bool TXiObservationIndividuEleve::GetEtatModification(uint32_t ANumero, TypeGenreIndividu AGenreIndividu,
                                                      uint32_t ANumeroIndividu,
                                                      TypeEtatModificationObservation& AEtat) const {
    const TypeObservationIndividuEleve* a = Contenu(ANumero);
    if (!a)
        return false;
    if (AGenreIndividu == tGI_Administratif) {
        const bool parents = a->NumeroObservation != 0 &&
                             a->NumeroObservation == FXiObservation->GetNumeroObservationParents();
        AEtat = parents && a->GenreIndividu == tGI_Professeur ? EMO_AutreAuteur : EMO_Modifiable;
    } else if (a->DTVisuWeb > 0) {
        AEtat = EMO_VueParFamille;
    } else if (a->GenreIndividu == AGenreIndividu && a->NumeroIndividu == ANumeroIndividu) {
        AEtat = EMO_Modifiable;
    } else {
        AEtat = EMO_AutreAuteur;
    }
    return true;
}

} // namespace vsm
