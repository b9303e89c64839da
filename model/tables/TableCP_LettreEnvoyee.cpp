#include "model/tables/TableCP_LettreEnvoyee.h"

#include "model/tables/TableCP_LettreType.h"

namespace vsm {

void TXiLettreEnvoyeeCP_Base::GetNumerosParNumeroEntete(uint32_t ANumero, TCardinalDynArray& ANumeros) const {
    TypeLettreEnvoyeeCP cle;
    cle.NumeroEntete = ANumero;
    ANumeros = FIndexNumeroEntete->ChercherNumeros(cle);
}

void TXiLettreEnvoyeeCP_Base::GetNumerosParNumeroLettreType(uint32_t ANumero, TCardinalDynArray& ANumeros) const {
    TypeLettreEnvoyeeCP cle;
    cle.NumeroLettreType = ANumero;
    ANumeros = FIndexNumeroLettreType->ChercherNumeros(cle);
}

void TXiLettreEnvoyeeCP_Base::GetNumerosParValeursDestinataire(uint32_t ANumeroDestinataire, int32_t AGenre,
                                                               TCardinalDynArray& ANumeros) const {
    TypeLettreEnvoyeeCP cle;
    cle.NumeroDestinataire = ANumeroDestinataire;
    cle._GenreDestinataire = AGenre;
    ANumeros = FIndexDestinataire->ChercherNumeros(cle);
}

void TXiLettreEnvoyeeCP_Base::GetNumerosParValeursCible(uint32_t ANumeroCible, int32_t AGenre,
                                                        TCardinalDynArray& ANumeros) const {
    TypeLettreEnvoyeeCP cle;
    cle.NumeroCible = ANumeroCible;
    cle._GenreCible = AGenre;
    ANumeros = FIndexCible->ChercherNumeros(cle);
}

void TXiLettreEnvoyeeCP::NomFichierDeLibelle(const QString& ALibelle, QString& ANom) {
    TXiLettreTypeCP::NomFichierDeLibelle(ALibelle, ANom);
}

} // namespace vsm
