#include "store/xi/MajGlobalesTablesXi.h"

#include <algorithm>

namespace vsm {

int32_t TListeTrieeDateEtNumero::Comparer(const TypeDateEtNumero& ALeft, const TypeDateEtNumero& ARight) const {
    if (!(ALeft.LaDate < ARight.LaDate) && !(ALeft.LaDate > ARight.LaDate))
        return 0; // equal, or not comparable
    return (ALeft.LaDate > ARight.LaDate) == FParOrdreChronologique ? 1 : -1;
}

void TListeTrieeDateEtNumero::Sort() {
    // Bottom-up merge sort: every access stays in bounds whatever the comparer answers.
    const std::size_t n = FElements.size();
    std::vector<TypeDateEtNumero> tampon(n);
    for (std::size_t largeur = 1; largeur < n; largeur *= 2) {
        for (std::size_t debut = 0; debut < n; debut += 2 * largeur) {
            const std::size_t milieu = std::min(debut + largeur, n), fin = std::min(debut + 2 * largeur, n);
            std::size_t i = debut, j = milieu, k = debut;
            while (i < milieu && j < fin)
                tampon[k++] = Comparer(FElements[j], FElements[i]) < 0 ? FElements[j++] : FElements[i++];
            while (i < milieu)
                tampon[k++] = FElements[i++];
            while (j < fin)
                tampon[k++] = FElements[j++];
        }
        FElements.swap(tampon);
    }
}

TMajGlobalesTablesXi::~TMajGlobalesTablesXi() = default;

void TMajGlobalesTablesXi::Declarer() {
    if (FDeclare)
        return;
    FDeclare = true;
    DeclarerGlobales();
}

void TMajGlobalesTablesXi::MettreAJour(int32_t ANumeroBase, TBaseXi* AValeur) {
    Declarer();
    for (const TypeGlobaleXi& g : FGlobales)
        if (g.Infos == -2 || g.Infos == ANumeroBase)
            g.Affecter(ANumeroBase, AValeur);
}

TypeGenreArticleDispo GenreArticleDispoDeGenreRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Classe:
        return GA_Classe;
    case TypeGenreRessource::Salle:
        return GA_Salle;
    default:
        return GA_Professeur;
    }
}

bool ParcoursArreterAuPremier(TBaseXi*, void*) { return true; }

bool ParcoursCompter(TBaseXi*, void* AData) {
    ++*static_cast<int32_t*>(AData);
    return false;
}

bool ParcoursDeleguer(TBaseXi*, void* AData) {
    const auto* d = static_cast<const TypeDelegationParcours*>(AData);
    return d->Procedure(d->Argument1, d->Argument2);
}

} // namespace vsm
