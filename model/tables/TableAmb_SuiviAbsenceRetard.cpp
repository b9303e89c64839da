#include "model/tables/TableAmb_SuiviAbsenceRetard.h"

#include "model/tables/TableAmb_LettreType.h"
#include "model/tables/TableAmb_SMSType.h"

#include <cmath>

namespace vsm {

namespace {

TypeSuiviAbsenceRetard CleDeLElement(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre) {
    TypeSuiviAbsenceRetard cle;
    cle.GenreAbsenceRetard = AGenre;
    cle.NumeroElement = ANumeroElement;
    return cle;
}

} // namespace

TCardinalDynArray TXiSuiviAbsenceRetard::GetNumerosDeLElement(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre) {
    return FIndexSuivi->ChercherNumeros(CleDeLElement(ANumeroElement, AGenre), 2);
}

TCardinalDynArray TXiSuiviAbsenceRetard::GetNumerosParLettreType(uint32_t ANumeroLettreType) {
    TypeSuiviAbsenceRetard cle;
    cle.NumeroLettreType = ANumeroLettreType;
    return FIndexNumeroLettreType->ChercherNumeros(cle);
}

TCardinalDynArray TXiSuiviAbsenceRetard::GetNumerosParSMSType(uint32_t ANumeroSMSType) {
    TypeSuiviAbsenceRetard cle;
    cle.NumeroSMSType = ANumeroSMSType;
    return FIndexNumeroSMSType->ChercherNumeros(cle);
}

TCardinalDynArray TXiSuiviAbsenceRetard::GetNumerosParPersonnelEnvoi(uint32_t ANumeroPersonnel) {
    TypeSuiviAbsenceRetard cle;
    cle.Envoi.NumeroPersonnel = ANumeroPersonnel;
    return FIndexEnvoiNumeroPersonnel->ChercherNumeros(cle);
}

TCardinalDynArray TXiSuiviAbsenceRetard::GetNumerosParPersonnelReponse(uint32_t ANumeroPersonnel) {
    TypeSuiviAbsenceRetard cle;
    cle.Reponse.NumeroPersonnel = ANumeroPersonnel;
    return FIndexReponseNumeroPersonnel->ChercherNumeros(cle);
}

// Equal keys of a one-field index follow one another by number: the same
// order as a walk of the whole table.
TCardinalDynArray TXiSuiviAbsenceRetard::GetNumerosParMediaEnvoi(uint32_t ANumeroMedia) {
    TypeSuiviAbsenceRetard cle;
    cle.Envoi.NumeroMedia = ANumeroMedia;
    return FIndexEnvoiNumeroMedia->ChercherNumeros(cle);
}

TCardinalDynArray TXiSuiviAbsenceRetard::GetNumerosParMediaReponse(uint32_t ANumeroMedia) {
    TypeSuiviAbsenceRetard cle;
    cle.Reponse.NumeroMedia = ANumeroMedia;
    return FIndexReponseNumeroMedia->ChercherNumeros(cle);
}

bool TXiSuiviAbsenceRetard::EstVide(const TypeSuiviAbsenceRetard& ASuivi) {
    return ASuivi.NumeroLettreType == 0 && ASuivi.NumeroSMSType == 0 && ASuivi.Envoi.NumeroMedia == 0 &&
           ASuivi.Reponse.NumeroMedia == 0;
}

bool TXiSuiviAbsenceRetard::ExisteSuiviSansMediaEnvoi(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre) {
    TypeSuiviAbsenceRetard cle = CleDeLElement(ANumeroElement, AGenre);
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(FIndexSuivi, &cle, 0);
    TypeSuiviAbsenceRetard a;
    return curseur.SuivantEtLire(&a) && a.GenreAbsenceRetard == AGenre && a.NumeroElement == ANumeroElement &&
           a.Envoi.NumeroMedia == 0;
}

uint32_t TXiSuiviAbsenceRetard::GetSuiviVide(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre) {
    TypeSuiviAbsenceRetard cle;
    InitialiserArticle(cle);
    cle.GenreAbsenceRetard = AGenre;
    cle.NumeroElement = ANumeroElement;
    return FIndexSuivi->ChercherPremier(cle);
}

bool TXiSuiviAbsenceRetard::ExisteCourrierAvecReponse(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre) {
    for (const uint32_t n : GetNumerosDeLElement(ANumeroElement, AGenre)) {
        const TypeSuiviAbsenceRetard* a = Contenu(n);
        const TypeEchange& r = a->Reponse;
        if ((a->NumeroLettreType != 0 || a->NumeroSMSType != 0) &&
            (r.Date > 0 || r.NumeroMedia != 0 || r.NumeroPersonnel != 0 || !r.Interlocuteur.isEmpty()))
            return true;
    }
    return false;
}

TypeEnsembleCardinal TXiSuiviAbsenceRetard::Courriers(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre,
                                                      std::optional<TDateTime> ADate,
                                                      TypeEnsembleGenresDestinataire ADestinataires) {
    TypeEnsembleCardinal r;
    for (const uint32_t n : GetNumerosDeLElement(ANumeroElement, AGenre)) {
        const TypeSuiviAbsenceRetard* a = Contenu(n);
        if (a->NumeroLettreType == 0)
            continue;
        if (ADate && std::trunc(a->Envoi.Date) != std::trunc(*ADate))
            continue;
        const TypeLettreTypeCP* lettre = FXiLettreTypeCP->Contenu(a->NumeroLettreType);
        if (lettre && DestinataireDans(lettre->_GenreDestinataire, ADestinataires))
            r.Add(n);
    }
    return r;
}

TypeEnsembleCardinal
TXiSuiviAbsenceRetard::GetCourriersPourDestinataires(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre,
                                                     TypeEnsembleGenresDestinataire ADestinataires) {
    return Courriers(ANumeroElement, AGenre, std::nullopt, ADestinataires);
}

TypeEnsembleCardinal
TXiSuiviAbsenceRetard::GetCourriersPourDestinatairesALaDate(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre,
                                                            TDateTime ADate,
                                                            TypeEnsembleGenresDestinataire ADestinataires) {
    return Courriers(ANumeroElement, AGenre, ADate, ADestinataires);
}

uint32_t TXiSuiviAbsenceRetard::NombreCourriers(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre,
                                                TypeEnsembleGenresDestinataire ADestinataires) {
    return uint32_t(GetCourriersPourDestinataires(ANumeroElement, AGenre, ADestinataires).Count());
}

uint32_t TXiSuiviAbsenceRetard::NombreSMS(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre,
                                          TypeEnsembleGenresDestinataire ADestinataires) {
    uint32_t r = 0;
    for (const uint32_t n : GetNumerosDeLElement(ANumeroElement, AGenre)) {
        const TypeSMSTypeCP* sms = FXiSMSTypeCP->Contenu(Contenu(n)->NumeroSMSType);
        if (sms && DestinataireDans(sms->_GenreDestinataire, ADestinataires))
            ++r;
    }
    return r;
}

} // namespace vsm
