#include "model/tables/TableAmb_LettreEnvoyee.h"

#include "platform/rtl/DateTime.h"

namespace vsm {

void TXiLettreEnvoyee::DeclarerReferences() {
    TXiLettreEnvoyeeCP::DeclarerReferences();
    DeclarerReferenceParGenre(&TypeInfoTypeGenreIndividuMessage, false, true, QStringLiteral("_GenreDestinataire"),
                              QStringLiteral("NumeroDestinataire"));
    DeclarerReferenceParGenre(&TypeInfoTypeGenreIndividuMessage, false, true, QStringLiteral("_GenreCible"),
                              QStringLiteral("NumeroCible"));
}

void TXiLettreEnvoyee::GetNumerosParDestinataire(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenre,
                                                 TCardinalDynArray& ANumeros) const {
    GetNumerosParValeursDestinataire(ANumeroDestinataire, int32_t(GenreIndividuMessageVersCardinal(AGenre)), ANumeros);
}

void TXiLettreEnvoyee::GetNumerosParCible(uint32_t ANumeroCible, TypeGenreIndividuMessage AGenre,
                                          TCardinalDynArray& ANumeros) const {
    GetNumerosParValeursCible(ANumeroCible, int32_t(GenreIndividuMessageVersCardinal(AGenre)), ANumeros);
}

void TXiLettreEnvoyee::GetNumerosParCibleEtJour(uint32_t ANumeroCible, TypeGenreIndividuMessage AGenre,
                                                TypeEnsembleCardinal& ANumeros, TDateTime AJour) const {
    ANumeros = TypeEnsembleCardinal();
    TCardinalDynArray numeros;
    GetNumerosParCible(ANumeroCible, AGenre, numeros);
    for (uint32_t n : numeros) {
        const TypeLettreEnvoyeeCP* lettre = Contenu(n);
        if (lettre && DateOf(lettre->DateEnvoi) == AJour)
            ANumeros.Add(n);
    }
}

TypeGenreIndividuMessage TXiLettreEnvoyee::GetGenreCible(const TypeLettreEnvoyeeCP& ALettre) {
    return GenreIndividuMessageDeValeur(ALettre._GenreCible);
}

} // namespace vsm
