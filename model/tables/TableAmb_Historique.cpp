#include "model/tables/TableAmb_Historique.h"

#include "core/containers/TypesUtiles.h"
#include "store/xi/IndexXi.h"

#include <vector>

namespace vsm {

namespace {

bool AnneeRetenue(const TypeHistorique& AArticle, int32_t AAnnee, bool AAvecFils) {
    return (AAnnee == -1 || AArticle.Annee == uint32_t(AAnnee)) && (AArticle.EstPere || AAvecFils);
}

} // namespace

uint32_t TXiHistorique::ChercherHistorique(int32_t AAnnee, uint32_t ANumeroNiveau, TypeGenreEleveHistorique AGenreEleve,
                                           uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere, uint32_t ANumeroMatiere,
                                           TypeGenreProfesseurHistorique AGenreProfesseur, uint32_t ANumeroProfesseur,
                                           TypeGenreClasseHistorique AGenreClasse, uint32_t ANumeroClasse) {
    TypeHistorique cle;
    cle.Annee = uint32_t(AAnnee);
    cle.NumeroNiveau = ANumeroNiveau;
    cle.GenreEleveHistorique = AGenreEleve;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    cle.NumeroMatiere = ANumeroMatiere;
    cle.GenreProfesseurHistorique = AGenreProfesseur;
    cle.NumeroProfesseur = ANumeroProfesseur;
    cle.GenreClasseHistorique = AGenreClasse;
    cle.NumeroClasse = ANumeroClasse;
    return FIndexCle->ChercherPremier(cle);
}

void TXiHistorique::GetNumerosHistoriquesDeClasse(uint32_t ANumeroClasse, TypeGenreClasseHistorique AGenreClasse,
                                                  TCardinalDynArray& ANumeros) {
    TypeHistorique cle;
    cle.GenreClasseHistorique = AGenreClasse;
    cle.NumeroClasse = ANumeroClasse;
    ANumeros = FIndexAnneesClasse->ChercherNumeros(cle, 2);
}

void TXiHistorique::GetNumerosHistoriquesDEleve(uint32_t ANumeroEleve, TypeGenreEleveHistorique AGenreEleve,
                                                TCardinalDynArray& ANumeros) {
    TypeHistorique cle;
    cle.GenreEleveHistorique = AGenreEleve;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = FIndexAnneesEleve->ChercherNumeros(cle, 2);
}

void TXiHistorique::GetNumerosHistoriquesDeProfesseur(uint32_t ANumeroProfesseur,
                                                      TypeGenreProfesseurHistorique AGenreProfesseur,
                                                      TCardinalDynArray& ANumeros) {
    TypeHistorique cle;
    cle.GenreProfesseurHistorique = AGenreProfesseur;
    cle.NumeroProfesseur = ANumeroProfesseur;
    ANumeros = FIndexGenreProfesseurHistoriqueNumeroProfesseur->ChercherNumeros(cle);
}

void TXiHistorique::GetNumerosHistoriquesDEtablissement(uint32_t ANumeroEtablissement, TCardinalDynArray& ANumeros) {
    TypeHistorique cle;
    cle.NumeroEtablissement = ANumeroEtablissement;
    ANumeros = FIndexNumeroEtablissement->ChercherNumeros(cle);
}

void TXiHistorique::GetNumerosHistoriquesDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros) {
    TypeHistorique cle;
    cle.NumeroMatiere = ANumeroMatiere;
    ANumeros = FIndexNumeroMatiere->ChercherNumeros(cle);
}

void TXiHistorique::GetNumerosHistoriquesDeMetaMatiere(uint32_t ANumeroMetaMatiere, TCardinalDynArray& ANumeros) {
    TypeHistorique cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    ANumeros = FIndexNumeroMetaMatiere->ChercherNumeros(cle);
}

void TXiHistorique::GetNumerosHistoriquesDeNiveau(uint32_t ANumeroNiveau, TCardinalDynArray& ANumeros) {
    TypeHistorique cle;
    cle.NumeroNiveau = ANumeroNiveau;
    ANumeros = FIndexNumeroNiveau->ChercherNumeros(cle);
}

void TXiHistorique::GetNumerosHistoriquesDeLAnnee(int32_t AAnnee, bool AAvecFils, TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> r;
    TypeHistorique cle;
    cle.Annee = AAnnee == -1 ? 0 : uint32_t(AAnnee);
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexCle, &cle, 1);
    TypeHistorique h;
    while (curseur.SuivantEtLire(&h)) {
        if (AAnnee != -1 && h.Annee != uint32_t(AAnnee))
            break; // the key index runs by year
        if (AnneeRetenue(h, AAnnee, AAvecFils))
            r.push_back(curseur.FNumero);
    }
    ANumeros = VersCardinalDynArray(r);
}

void TXiHistorique::GetNumerosHistoriquesDeNiveauEtAnnee(uint32_t ANumeroNiveau, int32_t AAnnee, bool AAvecFils,
                                                         TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> r;
    TypeHistorique cle;
    cle.Annee = AAnnee == -1 ? 0 : uint32_t(AAnnee);
    cle.NumeroNiveau = ANumeroNiveau;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexCle, &cle, 2);
    TypeHistorique h;
    while (curseur.SuivantEtLire(&h)) {
        if (AAnnee != -1 && h.Annee != uint32_t(AAnnee))
            break;
        if (h.NumeroNiveau == ANumeroNiveau && AnneeRetenue(h, AAnnee, AAvecFils))
            r.push_back(curseur.FNumero);
    }
    ANumeros = VersCardinalDynArray(r);
}

void TXiHistorique::GetNumerosHistoriquesDeClasseEtAnnee(TypeGenreClasseHistorique AGenreClasse, uint32_t ANumeroClasse,
                                                         int32_t AAnnee, bool AAvecFils, TCardinalDynArray& ANumeros) {
    GetNumerosHistoriquesDeClasse(ANumeroClasse, AGenreClasse, ANumeros);
    GarderAnnee(ANumeros, AAnnee, AAvecFils);
}

void TXiHistorique::GetNumerosHistoriquesDEleveEtAnnee(TypeGenreEleveHistorique AGenreEleve, uint32_t ANumeroEleve,
                                                       int32_t AAnnee, bool AAvecFils, TCardinalDynArray& ANumeros) {
    GetNumerosHistoriquesDEleve(ANumeroEleve, AGenreEleve, ANumeros);
    GarderAnnee(ANumeros, AAnnee, AAvecFils);
}

void TXiHistorique::GarderAnnee(TCardinalDynArray& ANumeros, int32_t AAnnee, bool AAvecFils) const {
    std::vector<uint32_t> r;
    for (uint32_t n : ANumeros)
        if (const TypeHistorique* h = Contenu(n); h && AnneeRetenue(*h, AAnnee, AAvecFils))
            r.push_back(n);
    ANumeros = VersCardinalDynArray(r);
}

void TXiHistorique::GetAnneesDeClasse(TypeGenreClasseHistorique AGenreClasse, uint32_t ANumeroClasse,
                                      TypeEnsembleCardinal& AAnnees) {
    AAnnees = TypeEnsembleCardinal();
    TCardinalDynArray tous;
    GetNumerosHistoriquesDeClasse(ANumeroClasse, AGenreClasse, tous);
    for (uint32_t n : tous)
        if (const TypeHistorique* h = Contenu(n); h && h->EstPere)
            AAnnees.Add(h->Annee);
}

void TXiHistorique::GetNumerosHistoriquesFils(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeHistorique pere;
    LireArticle(ANumero, pere); // raises for an absent entry
    TypeHistorique cle;
    cle.IdentHistoriquePere = pere.Ident;
    cle.EstPere = false;
    ANumeros = FIndexFamille->ChercherNumeros(cle, 2);
}

void TXiHistorique::GetNumerosHistoriquesDEleveEtMatiere(int32_t AAnnee, uint32_t ANumeroNiveau, uint32_t ANumeroEleve,
                                                         uint32_t ANumeroMetaMatiere, uint32_t ANumeroMatiere,
                                                         TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> r;
    TypeHistorique cle;
    cle.Annee = uint32_t(AAnnee);
    cle.NumeroNiveau = ANumeroNiveau;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    cle.NumeroMatiere = ANumeroMatiere;
    for (TypeGenreEleveHistorique genre : {EH_EleveHistorique, EH_Eleve}) {
        cle.GenreEleveHistorique = genre;
        for (uint32_t n : FIndexCle->ChercherNumeros(cle, 6))
            r.push_back(n);
    }
    ANumeros = VersCardinalDynArray(r);
}

} // namespace vsm
