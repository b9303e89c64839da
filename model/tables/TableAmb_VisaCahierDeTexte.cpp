#include "model/tables/TableAmb_VisaCahierDeTexte.h"

#include "store/xi/IndexXi.h"

namespace vsm {

void TXiVisaCahierDeTexte::GetNumerosDuCahierDeTexte(uint32_t ANumeroCahierDeTexte, TCardinalDynArray& ANumeros) {
    TypeVisaCahierDeTexte cle;
    cle.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    ANumeros = FIndexIndividuDuCahier->ChercherNumeros(cle, 1);
}

void TXiVisaCahierDeTexte::GetNumerosDeIndividu(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu,
                                                TCardinalDynArray& ANumeros) {
    TypeVisaCahierDeTexte cle;
    cle.GenreIndividu = AGenreIndividu;
    cle.NumeroIndividu = ANumeroIndividu;
    ANumeros = FIndexGenreIndividuNumeroIndividu->ChercherNumeros(cle, 2);
}

bool TXiVisaCahierDeTexte::EstVise(uint32_t ANumeroCahierDeTexte) {
    TypeVisaCahierDeTexte cle;
    cle.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    return FIndexIndividuDuCahier->ChercherPremier(cle, 1) != 0;
}

uint32_t TXiVisaCahierDeTexte::GetPremierVisaHorsInspecteur(uint32_t ANumeroCahierDeTexte) {
    TCardinalDynArray visas;
    GetNumerosDuCahierDeTexte(ANumeroCahierDeTexte, visas);
    for (uint32_t n : visas)
        if (const TypeVisaCahierDeTexte* v = Contenu(n); v && v->GenreIndividu != tGI_Inspecteur)
            return n;
    return 0;
}

} // namespace vsm
