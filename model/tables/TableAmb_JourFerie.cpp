#include "model/tables/TableAmb_JourFerie.h"

#include "core/calendar/ListeIntervalDateTime.h"

namespace vsm {

uint32_t TXiJourFerie::GetNumeroParDateDebut(TDateTime ADate) {
    TypeJourFerie cle;
    cle.DateDebut = ADate;
    return FIndexDateDebut->ChercherPremier(cle);
}

uint32_t TXiJourFerie::GetNumeroParDateFin(TDateTime ADate) {
    TypeJourFerie cle;
    cle.DateFin = ADate;
    return FIndexDateFin->ChercherPremier(cle);
}

uint32_t TXiJourFerie::GetJourFerieDeDate(TDateTime ADate) {
    TypeJourFerie cle;
    cle.DateFin = ADate;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexDateFin, &cle, 0);
    TypeJourFerie jour;
    if (!curseur.SuivantEtLire(&jour))
        return 0;
    return jour.DateDebut <= ADate && ADate <= jour.DateFin ? curseur.FNumero : 0;
}

TCardinalDynArray TXiJourFerie::GetJoursFeriesEntre(TDateTime ADateDebut, TDateTime ADateFin) const {
    std::vector<uint32_t> numeros;
    for (uint32_t n : Numeros()) {
        const TypeJourFerie* j = Contenu(n);
        if (j->DateDebut <= ADateFin && j->DateFin >= ADateDebut)
            numeros.push_back(n);
    }
    return TCardinalDynArray(std::span<const uint32_t>(numeros));
}

TIntervalDatetimeDynArray TXiJourFerie::GetIntervallesJoursFeries(std::span<const uint32_t> ANumeros) const {
    TypeListeIntervalDatetime liste;
    for (uint32_t n : ANumeros)
        if (const TypeJourFerie* j = Contenu(n)) {
            TypeIntervalDateTime i;
            i.Initialiser(j->DateDebut, j->DateFin);
            liste.Append(i);
        }
    return FusionnerIntervalles(liste.Items());
}

} // namespace vsm
