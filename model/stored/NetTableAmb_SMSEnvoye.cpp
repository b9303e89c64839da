#include "model/stored/NetTableAmb_SMSEnvoye.h"

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_SMSType.h"
#include "model/tables/TableCP_SMSType.h"
#include "store/net/DictionnaireConvertisseurs.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

// The table of a person kind the journal translates; null for the others.
// Companies (AAvecEntreprises) are a kind of the former numbering only.
TXiClientServeur_* TableIndividus(const TNetXi& ANet, TypeGenreIndividuMessage AGenre, bool AAvecEntreprises) {
    switch (AGenre) {
    case GIM_Professeur:
    case GIM_Responsable:
    case GIM_Eleve:
    case GIM_Personnel:
    case GIM_MaitreDeStage:
    case GIM_IPR:
        break;
    case GIM_RespEntreprise:
        if (AAvecEntreprises)
            break;
        return nullptr;
    default:
        return nullptr;
    }
    return ANet.BaseXi() ? ANet.BaseXi()->AssociationGenres().TableDuGenre(&TypeInfoTypeGenreIndividuMessage, AGenre)
                         : nullptr;
}

// The older layouts, whose references are required, are the ones that know
// companies.
uint32_t NumeroIndividu(const TNetXi& ANet, TypeGenreIndividuMessage AGenre, uint32_t AIdent, bool AObligatoire,
                        IPtr<IErreur>& AErreur) {
    TXiClientServeur_* table = TableIndividus(ANet, AGenre, AObligatoire);
    return table ? ConvertirIdentEnNumero(table, AIdent, AObligatoire, 0, false, AErreur, ANet.Xi()) : 0;
}

void ErreurGenre(const TNetXi& ANet, IPtr<IErreur>& AErreur) {
    const QString classe = ANet.ClassName();
    AjouterErreurLecture(ANet, reinterpret_cast<const char16_t*>(classe.utf16()),
                         QString::fromUtf16(ErreurGenreDestinataireSMSInexistant), AErreur);
}

// The optional template and its number.
uint32_t NumeroSMSType(const TNetXi& ANet, uint32_t AIdent, IPtr<IErreur>& AErreur) {
    return ConvertirIdentEnNumero(ANet.BaseXi() ? TableNetDansBase<TXiSMSTypeCP>(ANet.BaseXi()) : nullptr, AIdent,
                                  false, 0, false, AErreur, ANet.Xi());
}

// A person of the grades files from 12 to before 20, by its stored kind
// (low byte): 3 and kinds above 7 have no table.
uint32_t NumeroIndividuKORAvant20(const TNetXi& ANet, int32_t AGenreStocke, uint32_t AIdent, IPtr<IErreur>& AErreur) {
    const uint8_t genre = uint8_t(AGenreStocke);
    switch (genre) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
        return NumeroIndividu(ANet, GenreDestinataireAvant20(genre), AIdent, true, AErreur);
    default:
        ErreurGenre(ANet, AErreur);
        return 0;
    }
}

// A person of the timetable files before 20: council presidents (3) and
// other council participants (4) through the converters of the council
// tables, 0 with no error when they have no entry; 5 and kinds above 7 have
// no table.
uint32_t NumeroIndividuTEVAvant20(const TNetXi& ANet, int32_t AGenreStocke, uint32_t AIdent, IPtr<IErreur>& AErreur) {
    const uint8_t genre = uint8_t(AGenreStocke);
    switch (genre) {
    case 0:
    case 1:
    case 2:
    case 6:
    case 7:
        return NumeroIndividu(ANet, GenreDestinataireAvant20(genre), AIdent, true, AErreur);
    case 3:
    case 4: {
        TDictionnaireConvertisseurs* c = ANet.Convertisseurs();
        if (!c)
            return 0;
        return c->Translater(genre == 3 ? QStringLiteral("PresidentConseilTEVAvantAmberon")
                                        : QStringLiteral("AutreParticipantConseilTEVAvantAmberon"),
                             AIdent);
    }
    default:
        ErreurGenre(ANet, AErreur);
        return 0;
    }
}

// What the two layouts before 20 share: the kinds in their former numbering,
// each number by its stored kind, then the template.
template <class TNet, class F>
void LireAvant20(const TNetXi& ANet, const TNet& ASource, TypeSMSEnvoyeCP& ADestination, IPtr<IErreur>& AErreur,
                 F ANumero) {
    ADestination._GenreCible = int32_t(GenreDestinataireAvant20(ASource._GenreCible));
    ADestination.NumeroCible = ANumero(ANet, ASource._GenreCible, ASource.IdentCible, AErreur);
    ADestination._GenreDestinataire = int32_t(GenreDestinataireAvant20(ASource._GenreDestinataire));
    ADestination.NumeroDestinataire = ANumero(ANet, ASource._GenreDestinataire, ASource.IdentDestinataire, AErreur);
    ADestination.NumeroSMSType = NumeroSMSType(ANet, ASource.IdentSMSType, AErreur);
}

} // namespace

// --- Current layout

void TNetSMSEnvoyeCP::ConvertirIndividusNetVersType(const TypeNetSMSEnvoyeCP& ASource, TypeSMSEnvoyeCP& ADestination,
                                                    IPtr<IErreur>& AErreur) {
    ADestination.NumeroDestinataire = NumeroIndividu(*this, GenreIndividuMessageDeValeur(ASource._GenreDestinataire),
                                                     ASource.IdentDestinataire, false, AErreur);
    ADestination.NumeroCible =
        NumeroIndividu(*this, GenreIndividuMessageDeValeur(ASource._GenreCible), ASource.IdentCible, false, AErreur);
}

void TNetSMSEnvoyeCP::ConvertirIndividusTypeVersNet(const TypeSMSEnvoyeCP& ASource, TypeNetSMSEnvoyeCP& ADestination,
                                                    IPtr<IErreur>& AErreur) {
    if (TXiClientServeur_* t = TableIndividus(*this, GenreIndividuMessageDeValeur(ASource._GenreDestinataire), false))
        ADestination.IdentDestinataire =
            ConvertirNumeroEnIdent(t, ASource.NumeroDestinataire, false, 0, false, AErreur, Xi());
    if (TXiClientServeur_* t = TableIndividus(*this, GenreIndividuMessageDeValeur(ASource._GenreCible), false))
        ADestination.IdentCible = ConvertirNumeroEnIdent(t, ASource.NumeroCible, false, 0, false, AErreur, Xi());
}

void TNetSMSEnvoyeCP::CompleterLecture(const TypeNetSMSEnvoyeCP& ASource, TypeSMSEnvoyeCP& ADestination,
                                       IPtr<IErreur>& AErreur, uint8_t) {
    ConvertirIndividusNetVersType(ASource, ADestination, AErreur);
    ADestination.NumeroSMSType = NumeroSMSType(*this, ASource.IdentSMSType, AErreur);
}

void TNetSMSEnvoyeCP::CompleterEcriture(const TypeSMSEnvoyeCP& ASource, TypeNetSMSEnvoyeCP& ADestination,
                                        IPtr<IErreur>& AErreur, uint8_t) {
    ConvertirIndividusTypeVersNet(ASource, ADestination, AErreur);
    ADestination.IdentSMSType = ConvertirNumeroEnIdent(BaseXi() ? TableNetDansBase<TXiSMSTypeCP>(BaseXi()) : nullptr,
                                                       ASource.NumeroSMSType, false, 0, false, AErreur, Xi());
}

// --- Older layouts

void TNetSMSEnvoyeCPKORAvant20_0_0::CompleterLecture(const TypeNetSMSEnvoyeCPKORAvant20_0_0& ASource,
                                                     TypeSMSEnvoyeCP& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    LireAvant20(*this, ASource, ADestination, AErreur, &NumeroIndividuKORAvant20);
}

void TNetSMSEnvoyeCPTEVAvant20_0_0::CompleterLecture(const TypeNetSMSEnvoyeCPTEVAvant20_0_0& ASource,
                                                     TypeSMSEnvoyeCP& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    LireAvant20(*this, ASource, ADestination, AErreur, &NumeroIndividuTEVAvant20);
    ADestination.ProduitEnvoyeur = TypeProduitMessage(uint8_t(ASource.ProduitEnvoyeur));
}

void TNetSMSEnvoyeCPKORAvant12_0_0::CompleterLecture(const TypeNetSMSEnvoyeCPKORAvant12_0_0& ASource,
                                                     TypeSMSEnvoyeCP& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    const uint8_t genre = ASource.GenreRessource & 0x7F;
    TypeGenreIndividuMessage destinataire = GIM_Professeur;
    switch (genre) {
    case SMS_Eleve:
    case SMS_Responsable:
        destinataire = GIM_Responsable;
        break;
    case SMS_Personnel:
        destinataire = GIM_Personnel;
        break;
    case SMS_MaitreDeStage:
        destinataire = GIM_MaitreDeStage;
        break;
    default: // SMS_Professeur and unknown kinds
        break;
    }
    ADestination._GenreDestinataire = int32_t(destinataire);
    // A student's SMS went to the guardians, who are not recorded.
    ADestination.NumeroDestinataire = 0;
    switch (ASource.GenreRessource) {
    case SMS_Eleve:
        break;
    case SMS_Professeur:
    case SMS_Responsable:
    case SMS_Personnel:
    case SMS_MaitreDeStage:
        ADestination.NumeroDestinataire = NumeroIndividu(*this, destinataire, ASource.IdentRessource, true, AErreur);
        break;
    default:
        ErreurGenre(*this, AErreur);
        break;
    }
    const TypeGenreIndividuMessage cible = genre == SMS_Eleve ? GIM_Eleve : destinataire;
    ADestination._GenreCible = int32_t(cible);
    ADestination.NumeroCible = cible == GIM_Eleve
                                   ? NumeroIndividu(*this, GIM_Eleve, ASource.IdentRessource, true, AErreur)
                                   : ADestination.NumeroDestinataire;
    // The name of the person concerned and the student's class are left
    // empty: the message display texts and the class of a student on a day
    // are not available to the stored forms yet.
    ADestination.NomCible.clear();
    if ((ASource.GenreRessource == SMS_Responsable || ASource.GenreRessource == SMS_Personnel) &&
        ADestination.NumeroDestinataire == 0)
        ADestination.NomCible = ADestination.NomDestinataire;
    ADestination.NomClasseCible.clear();
    ADestination.NumeroSMSType = NumeroSMSType(*this, ASource.IdentSMSType, AErreur);
    ADestination.LibelleSMSType.clear();
    if (TXiSMSTypeCP* types = BaseXi() ? static_cast<TXiSMSTypeCP*>(TableNetDansBase<TXiSMSTypeCP>(BaseXi())) : nullptr;
        types && ADestination.NumeroSMSType != 0 && types->ExisteArticle(ADestination.NumeroSMSType))
        ADestination.LibelleSMSType = types->Contenu(ADestination.NumeroSMSType)->Libelle;
    ADestination.ProduitEnvoyeur = POV_KORVANE;
    ADestination.EstExtrait = true;
}

} // namespace vsm
