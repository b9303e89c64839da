#include "model/tables/TableAmb_ConvocationVieScolaire.h"

#include "store/xi/IndexXi.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vsm {

namespace {

double Jour(TDateTime ADate) { return std::trunc(double(ADate)); }

TCardinalDynArray Croissants(std::vector<uint32_t>& ANumeros) {
    std::sort(ANumeros.begin(), ANumeros.end());
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

// --- Lookups declared with the generated class

void TXiConvocationVieScolaire_Base::GetNumerosParNumeroEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
    TypeConvocationVieScolaire cle;
    cle.NumeroEleve = ANumeroEleve;
    ANumeros = FIndexNumeroEleve->ChercherNumeros(cle);
}

void TXiConvocationVieScolaire_Base::GetNumerosParNumeroObjetDossier(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeConvocationVieScolaire cle;
    cle.NumeroObjetDossier = ANumero;
    ANumeros = FIndexNumeroObjetDossier->ChercherNumeros(cle);
}

void TXiConvocationVieScolaire_Base::GetNumerosParEleves(const TCardinalDynArray& AEleves,
                                                         TCardinalDynArray& ANumeros) {
    std::vector<uint32_t> trouves;
    TCardinalDynArray numeros;
    for (uint32_t eleve : AEleves) {
        GetNumerosParNumeroEleve(eleve, numeros);
        trouves.insert(trouves.end(), numeros.begin(), numeros.end());
    }
    ANumeros = Croissants(trouves);
}

void TXiConvocationVieScolaire_Base::GetNumerosParNumeroPersonnel(uint32_t ANumero, TCardinalDynArray& ANumeros) {
    TypeConvocationVieScolaire cle;
    cle.GenreIndividu = tGI_Personnel;
    cle.NumeroIndividu = ANumero;
    ANumeros = FIndexGenreIndividuNumeroIndividu->ChercherNumeros(cle);
}

void TXiConvocationVieScolaire_Base::GetNumerosDuJour(TCardinalDynArray& ANumeros, TDateTime ADate) {
    const double jour = Jour(ADate);
    TypeConvocationVieScolaire cle;
    cle.DTConvocation = jour;
    std::vector<uint32_t> trouves;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexDTConvocationNumeroEleve, &cle, 1);
    while (curseur.Suivant()) {
        if (Jour(Contenu(curseur.FNumero)->DTConvocation) != jour)
            break;
        trouves.push_back(curseur.FNumero);
    }
    ANumeros = Croissants(trouves);
}

void TXiConvocationVieScolaire_Base::GetNumerosEleveSurPeriode(uint32_t ANumeroEleve, bool ASeulementNonReglees,
                                                               TDateTime ADateDebut, TDateTime ADateFin,
                                                               TCardinalDynArray& ANumeros) {
    const double dernierJour = Jour(ADateFin);
    TypeConvocationVieScolaire cle;
    cle.DTConvocation = Jour(ADateDebut);
    cle.NumeroEleve = ANumeroEleve;
    std::vector<uint32_t> trouves;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexDTConvocationNumeroEleve, &cle, 2);
    while (curseur.Suivant()) {
        const TypeConvocationVieScolaire* a = Contenu(curseur.FNumero);
        if (Jour(a->DTConvocation) > dernierJour)
            break;
        if (a->NumeroEleve != ANumeroEleve || (ASeulementNonReglees && a->EstReglee))
            continue;
        trouves.push_back(curseur.FNumero);
    }
    ANumeros = Croissants(trouves);
}

// --- References

void TXiConvocationVieScolaire::DeclarerReferences() {
    TXiConvocationVieScolaire_Base::DeclarerReferences();
    DeclarerReferenceIndividu(this, true);
}

} // namespace vsm
