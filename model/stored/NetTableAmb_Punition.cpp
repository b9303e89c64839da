#include "model/stored/NetTableAmb_Punition.h"

#include "core/journal/DebugLogger.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/stored/NetTableAmb_Dossier.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_Punition.h"
#include "model/tables/decl/ExecutionsPunitions.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

void EnregistrerPourConvertisseur(const TNetXi& ANet, uint32_t AIdent) {
    if (auto* c = ConvertisseurNomme<TConvertisseurPunitionKorAvant22_0_0>(
            ANet.Convertisseurs(), QString::fromUtf16(NomConvertisseurPunitionKorAvant22)))
        c->AjouterPunition(AIdent);
}

// The staff member that replaces an old agent; 0 when the agent has none.
uint32_t PersonnelDAgent(TNetXiAmbConversions& ANet, uint32_t AIdentAgent, IPtr<IErreur>& AErreur) {
    TDictionnaireConvertisseurs* convertisseurs = ANet.Convertisseurs();
    const uint32_t ident =
        convertisseurs ? convertisseurs->Translater(QString::fromUtf16(NomTranslateurAgentKorEnPersonnel), AIdentAgent)
                       : 0;
    return ConvertirIdentEnNumero(TableNetDansBase<TXiPersonnel>(ANet.BaseXi()), ident, false, 0, false, AErreur,
                                  ANet.Xi());
}

Type3Etats EtatStocke(uint32_t AValeur) {
    const uint8_t octet = uint8_t(AValeur & 0xFF);
    return octet <= uint8_t(TE_Non) ? Type3Etats(octet) : TE_Inconnu;
}

} // namespace

// --- Completion of the date or the place of older requests

void TConvertisseurPunitionKorAvant22_0_0::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* punitions = FBase ? static_cast<TXiPunition*>(TableNetDansBase<TXiPunition>(FBase)) : nullptr;
    if (!punitions || FIdents.empty())
        return;
    if (!FPlaces.Disponibles()) {
        DebugLogger().logln(QStringLiteral(
            "Punitions antérieures à 22 : places de la grille indisponibles, date et place non complétées"));
        return;
    }
    const uint32_t derniere = FPlaces.PlaceDeDateHeure(FBase->ParametresAnnee().DerniereDate());
    for (uint32_t ident : FIdents) {
        const uint32_t numero = punitions->NumeroDIdent(ident);
        TypePunition p;
        if (numero == 0 || !punitions->LireArticleSiExiste(numero, p))
            continue;
        if (p.PlaceDemandee == 0 && p.DateDemande > 0) {
            p.PlaceDemandee = FPlaces.PlaceDeDateHeure(p.DateDemande);
            if (p.PlaceDemandee > derniere) {
                p.PlaceDemandee = 0;
                p.HorsCours = true;
            }
        } else if (p.PlaceDemandee != 0 && p.DateDemande == 0.0) {
            if (p.PlaceDemandee > derniere) {
                p.PlaceDemandee = 0;
                p.HorsCours = true;
            }
            p.DateDemande = FPlaces.DateHeureDePlace(p.PlaceDemandee);
        } else
            continue;
        // A refusal ends the completion and is reported with the reading.
        punitions->Modifier(numero, p);
    }
}

// --- Punishments

void TNetPunitionAvant22_0_0::CompleterLecture(const TypeNetPunitionAvant22_0_0& ASource, TypePunition& ADestination,
                                               IPtr<IErreur>&, uint8_t) {
    EnregistrerPourConvertisseur(*this, ASource.Ident);
    ADestination.PublicationWeb = ADestination.NumeroObjetDossier != 0;
}

void TNetPunitionKORAvant12_0_0::CompleterLecture(const TypeNetPunitionKORAvant12_0_0& ASource,
                                                  TypePunition& ADestination, IPtr<IErreur>& AErreur, uint8_t) {
    EnregistrerPourConvertisseur(*this, ASource.Ident);
    ADestination.NumeroPersonnelDemandeur = PersonnelDAgent(*this, ASource.IdentAgentDemandeur, AErreur);
    ADestination.PublicationWeb = ADestination.NumeroObjetDossier != 0;
}

void ApresInstanciationPunition(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!ANet || !convertisseurs || ANetBase->GenreProduit() != POV_KORVANE ||
        !(ANetBase->GetVersionBase() < TypeVersion({22}, QString())))
        return;
    auto* base = dynamic_cast<TBaseXiAmb*>(ANetBase->BaseXi());
    auto* convertisseur = Creer<TConvertisseurPunitionKorAvant22_0_0>(base);
    if (base) {
        TRequetesPlaces* places = &base->Requetes<TRequetesPlaces>();
        convertisseur->SetPlaces({[places](TDateTime ADateHeure) { return places->GetPlaceDeDateHeure(ADateHeure); },
                                  [places](uint32_t APlace) { return places->GetDateHeureDePlace(APlace, false); }});
    }
    convertisseurs->AjouterConvertisseur(QString::fromUtf16(NomConvertisseurPunitionKorAvant22),
                                         IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(convertisseur)));
}

// --- Scheduled executions

void TNetProgrammationPunition::CompleterLecture(const TypeNetProgrammationPunition& ASource,
                                                 TypeProgrammationPunition& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.Etat = EtatStocke(ASource.Etat);
}

void TNetProgrammationPunition::CompleterEcriture(const TypeProgrammationPunition& ASource,
                                                  TypeNetProgrammationPunition& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.Etat = uint32_t(ASource.Etat);
}

void TNetProgrammationPunitionKORAvant12_0_0::CompleterLecture(
    const TypeNetProgrammationPunitionKORAvant12_0_0& ASource, TypeProgrammationPunition& ADestination,
    IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.Etat = EtatStocke(ASource.Etat);
    ADestination.NumeroPersonnelSurveillant = PersonnelDAgent(*this, ASource.IdentAgentSurveillant, AErreur);
    ADestination.NumeroReportPunition = 0;
    if (!(ASource.DateReport > 0))
        return;
    auto* reports = static_cast<TXiReportPunition*>(TableNetDansBase<TXiReportPunition>(BaseXi()));
    if (!reports)
        return;
    try {
        TypeReportPunition report;
        reports->InitialiserArticle(report);
        report.DateReport = ASource.DateReport;
        ADestination.NumeroReportPunition = reports->Creer(report);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Report de punition non créé : %1").arg(e.Message()));
    }
}

} // namespace vsm
