#include "exchange/consistency/VerificateurAbsenceRessource.h"

#include "exchange/consistency/ServicesVerification.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_AbsenceRessource.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_PartieDeClasse.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_Salle.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"

#include <cmath>

namespace vsm {

QString TexteGenreRessourceAbsence(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return QStringLiteral("du professeur");
    case TypeGenreRessource::Groupe:
        return QStringLiteral("du groupe");
    case TypeGenreRessource::Classe:
        return QStringLiteral("de la classe");
    case TypeGenreRessource::PartieDivision:
        return QStringLiteral("de la partie division");
    case TypeGenreRessource::Salle:
        return QStringLiteral("de la salle");
    }
    return QString();
}

QString NomRessourceAbsence(TBaseXiAmb& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        if (const TypeProfesseur* p = ABase.Xi<TXiProfesseur>().Contenu(ANumero))
            return p->Prenom.isEmpty() ? p->Nom : QString(p->Nom + u' ' + p->Prenom);
        break;
    case TypeGenreRessource::Groupe:
        if (const TypeGroupe* g = ABase.Xi<TXiGroupe>().Contenu(ANumero))
            return g->NomTEV;
        break;
    case TypeGenreRessource::Classe:
        if (const TypeClasse* c = ABase.Xi<TXiClasse>().Contenu(ANumero))
            return c->Nom;
        break;
    case TypeGenreRessource::PartieDivision:
        if (const TypePartieDeClasse* p = ABase.Xi<TXiPartieDeClasse>().Contenu(ANumero))
            return p->Nom;
        break;
    case TypeGenreRessource::Salle:
        if (const TypeSalle* s = ABase.Xi<TXiSalle>().Contenu(ANumero))
            return s->Nom;
        break;
    }
    return QString();
}

IPtr<IErreur> TVerificateurDatesDAbsenceRessource::Tester(uint32_t ANumero, IOptionsVerification*) {
    const TypeAbsenceRessource* a = FBaseAmb->Xi<TXiAbsenceRessource>().Contenu(ANumero);
    if (!a)
        return nullptr;
    if (a->PlaceDebut > a->PlaceFin)
        return GenerationErreurStandard(QStringLiteral("Place début > place fin pour absence"), ANumero);
    TRequetesPlaces& places = FBaseAmb->Requetes<TRequetesPlaces>();
    const TParametresAnnee& annee = FBaseAmb->ParametresAnnee();
    const TDateTime debut = places.GetDateDePlace(a->PlaceDebut);
    const TDateTime fin = places.GetDateDePlace(a->PlaceFin);
    // Whole days: any place of the year's last day is in the year.
    if (std::floor(debut) >= std::floor(annee.PremiereDate()) && std::floor(fin) <= std::floor(annee.DerniereDate()))
        return nullptr;
    // The course cancellations this absence caused are to be taken off their
    // courses here first; that waits for the course-cancellation service.
    // Until then the store refuses to delete an absence that cancellations
    // still point to, and the refusal is reported by the correction.
    return GenerationErreurStandard(
        Format(QStringLiteral("%s %s %s du %s au %s %s"),
               {QStringLiteral("L'absence"), TexteGenreRessourceAbsence(a->GenreRessource),
                NomRessourceAbsence(*FBaseAmb, a->GenreRessource, a->NumeroRessource), DateToStr(debut),
                DateToStr(fin), QStringLiteral("est hors année scolaire")}),
        ANumero);
}

void TVerificateurAbsenceRessource_Base::AjouterVerificateurs() {
    TVerificateurTable::AjouterVerificateurs();
    for (const char* champ : {"NumeroMotif", "NumeroRessource"})
        DeclarerCorrecteurReference(
            IPtr<ICorrecteurArticle>(vsm::Creer<TCorrecteurSuppression>(QString::fromLatin1(champ))));
}

void TVerificateurAbsenceRessource::AjouterVerificateurs() {
    TVerificateurAbsenceRessource_Base::AjouterVerificateurs();
    AjouterVerificationArticle(std::make_unique<TVerificateurDatesDAbsenceRessource>());
    // The table check of superposed absences waits for the resource-absence
    // correction service, which detects and repairs them.
}

void TVerificateurAbsenceRessource::VerifierSuperpositionsAbsencesRessource(TBaseXiAmb*, IPtr<IErreur>&) {
    // Waits for the resource-absence correction service (detection and repair
    // of superposed absences per resource): nothing is checked until then.
}

} // namespace vsm
