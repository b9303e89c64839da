#include "model/stored/NetTableAmb_RelationEleveCompetence.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresAnnee.h"
#include "model/stored/NetTableAmb_InfosBrevetEleve.h"
#include "model/tables/TableAmb_NiveauDAcquisition.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationEleveCompetence.h"
#include "model/tables/TableAmb_RelationElevePilierDeCompetence.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"
#include "store/xi/ExceptionsNet.h"

namespace vsm {

namespace {

// The level of the code, made offered for that kind of validation.
uint32_t NiveauActifPour(TBaseXi* ABase, uint8_t AEvaluation, TypeGenreValidationCompetence AGenre) {
    const uint32_t niveau = NumeroNiveauDAcquisitionDeTypeEvaluation(ABase, AEvaluation);
    auto* niveaux = TableDe<TXiNiveauDAcquisition>(ABase);
    if (niveau == 0 || !niveaux)
        return niveau;
    TypeNiveauDAcquisition n;
    if (!niveaux->LireArticleSiExiste(niveau, n) || (n.ActifPour & ChoixValidation(AGenre)))
        return niveau;
    n.ActifPour |= ChoixValidation(AGenre);
    try {
        niveaux->Modifier(niveau, n);
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Niveau d'acquisition %1 non activé : %2").arg(niveau).arg(e.Message()));
    }
    return niveau;
}

// The official period whose end closes a grading period's validations: the
// trimester or semester of that number, the continuous year for any other.
TypePeriodeNotationOfficielle PeriodeOfficielleDe(TBaseXi* ABase, uint32_t APeriode) {
    auto* periodes = TableDe<TXiPeriodeNotation>(ABase);
    TypePeriodeNotation p;
    if (!periodes || APeriode == 0 || !periodes->LireArticleSiExiste(APeriode, p))
        return TypePeriodeNotationOfficielle::PeriodeContinue;
    const TypePeriodeDeNotation& infos = p.InfosPeriodeNotation;
    switch (infos.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        switch (infos.NotationTrimestrielle) {
        case TypeNotationTrimestrielle::Trimestre1:
            return TypePeriodeNotationOfficielle::PremierTrimestre;
        case TypeNotationTrimestrielle::Trimestre2:
            return TypePeriodeNotationOfficielle::SecondTrimestre;
        case TypeNotationTrimestrielle::Trimestre3:
            return TypePeriodeNotationOfficielle::TroisiemeTrimestre;
        default:
            return TypePeriodeNotationOfficielle::PeriodeContinue;
        }
    case TypeGenreNotation::Semestrielle:
        switch (infos.NotationSemestrielle) {
        case TypeNotationSemestrielle::Semestre1:
            return TypePeriodeNotationOfficielle::PremierSemestre;
        case TypeNotationSemestrielle::Semestre2:
            return TypePeriodeNotationOfficielle::SecondSemestre;
        default:
            return TypePeriodeNotationOfficielle::PeriodeContinue;
        }
    default:
        return TypePeriodeNotationOfficielle::PeriodeContinue;
    }
}

} // namespace

void CreerNiveauxDAcquisitionInitiaux(TBaseXi* ABase) {
    if (auto* niveaux = TableDe<TXiNiveauDAcquisition>(ABase))
        ABase->CreerArticlesInitiaux(niveaux->ClasseTable(), false);
}

uint32_t NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(TBaseXi* ABase, uint8_t AEvaluation) {
    return NiveauActifPour(ABase, AEvaluation, tGVC_Item);
}

uint32_t NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(TBaseXi* ABase, uint8_t AEvaluation) {
    return NiveauActifPour(ABase, AEvaluation, tGVC_Evaluation);
}

uint32_t ConvertirIndividuValidation(const TNetXi& ANet, const char16_t* AClasseNet, bool ALecture, uint8_t AGenre,
                                     uint32_t AValeur, IPtr<IErreur>& AErreur) {
    if (AGenre == tGI_Administratif)
        return 0;
    const bool admis = AGenre >= tGI_Personnel && AGenre <= tGI_PersonnelHistorique;
    return ConvertirParGenreAdmis(ANet, AClasseNet, ALecture, &TypeInfoTypeGenreIndividu, AGenre, admis,
                                  u"Individu inexistant", AValeur, AErreur);
}

// --- The merge of the validations of grades files before 12

void TConvertisseurEleveCompetenceAvantKor12::MemoriserEvaluation(uint32_t AEleve, uint32_t ACompetence,
                                                                  uint32_t ANiveau, uint32_t APeriode,
                                                                  uint32_t ARelationElevePilier) {
    const TCle cle{AEleve, ACompetence, ARelationElevePilier};
    auto it = FEvaluations.find(cle);
    if (it == FEvaluations.end()) {
        FEvaluations.emplace(cle, TEvaluationRetenue{APeriode, ANiveau});
        return;
    }
    if (ANiveau == 0)
        return;
    TEvaluationRetenue& retenue = it->second;
    if (APeriode == 0 || (retenue.NumeroPeriode != 0 && retenue.NumeroPeriode < APeriode))
        retenue = TEvaluationRetenue{APeriode, ANiveau};
}

bool TConvertisseurEleveCompetenceAvantKor12::ChercherEvaluationRetenue(uint32_t AEleve, uint32_t ACompetence,
                                                                        uint32_t ARelationElevePilier, TDateTime& ADate,
                                                                        uint32_t& ANiveau) const {
    const auto it = FEvaluations.find(TCle{AEleve, ACompetence, ARelationElevePilier});
    if (it == FEvaluations.end())
        return false;
    ANiveau = it->second.NumeroNiveauDAcquisition;
    auto* base = dynamic_cast<TBaseXiAmb*>(FBase);
    ADate =
        base ? base->ParametresAnnee().GetDateFinPeriodeNotation(PeriodeOfficielleDe(FBase, it->second.NumeroPeriode))
             : 0;
    return true;
}

void TConvertisseurEleveCompetenceAvantKor12::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* validations = TableDe<TXiRelationEleveCompetence>(FBase);
    if (!validations)
        return;
    for (uint32_t numero : validations->Numeros()) {
        TypeRelationEleveCompetence v;
        if (!validations->LireArticleSiExiste(numero, v))
            continue;
        TDateTime date = 0;
        uint32_t niveau = 0;
        if (!ChercherEvaluationRetenue(v.NumeroEleve, v.NumeroCompetence, v.NumeroRelationElevePilier, date, niveau))
            continue;
        try {
            TypeRelationEleveCompetence modifie = v;
            modifie.NumeroNiveauDAcquisition = niveau;
            if (v.DateEvaluation == 0)
                modifie.DateEvaluation = date;
            validations->Modifier(numero, modifie);
        } catch (const Exception& e) {
            DebugLogger().logln(
                QStringLiteral("Validation de compétence %1 non fusionnée : %2").arg(numero).arg(e.Message()));
        }
    }
}

// --- Layouts

void TNetRelationEleveCompetence::CompleterLecture(const TypeNetRelationEleveCompetence& ASource,
                                                   TypeRelationEleveCompetence& ADestination, IPtr<IErreur>& AErreur,
                                                   uint8_t) {
    ADestination.NumeroIndividu = ConvertirIndividuValidation(*this, u"TNetRelationEleveCompetence", true,
                                                              ASource.GenreIndividu, ASource.IdentIndividu, AErreur);
}

void TNetRelationEleveCompetence::CompleterEcriture(const TypeRelationEleveCompetence& ASource,
                                                    TypeNetRelationEleveCompetence& ADestination,
                                                    IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.IdentIndividu = ConvertirIndividuValidation(*this, u"TNetRelationEleveCompetence", false,
                                                             ASource.GenreIndividu, ASource.NumeroIndividu, AErreur);
}

void TNetRelationEleveCompetenceKORAvant22_0_0::CompleterLecture(
    const TypeNetRelationEleveCompetenceKORAvant22_0_0& ASource, TypeRelationEleveCompetence& ADestination,
    IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.DateVerrou = ASource.DateEvaluation;
    ADestination.NumeroIndividu = ConvertirIndividuValidation(*this, u"TNetRelationEleveCompetenceKORAvant22_0_0", true,
                                                              ASource.GenreIndividu, ASource.IdentIndividu, AErreur);
}

void TNetRelationEleveCompetenceAvantAmberon::AvantLecture(IPtr<IErreur>& AErreur) {
    TNetRelationEleveCompetenceAvantAmberon_Base::AvantLecture(AErreur);
    CreerNiveauxDAcquisitionInitiaux(BaseXi());
}

void TNetRelationEleveCompetenceAvantAmberon::CompleterLecture(
    const TypeNetRelationEleveCompetenceAvantAmberon& ASource, TypeRelationEleveCompetence& ADestination,
    IPtr<IErreur>&, uint8_t) {
    ADestination.DateVerrou = ASource.DateEvaluation;
    ADestination.NumeroNiveauDAcquisition =
        NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(BaseXi(), ASource.Evaluation);
}

void TNetRelationEleveCompetenceKORAvant12_0_0::AvantLecture(IPtr<IErreur>& AErreur) {
    TNetRelationEleveCompetenceKORAvant12_0_0_Base::AvantLecture(AErreur);
    CreerNiveauxDAcquisitionInitiaux(BaseXi());
}

void TNetRelationEleveCompetenceKORAvant12_0_0::CompleterLecture(
    const TypeNetRelationEleveCompetenceKORAvant12_0_0& ASource, TypeRelationEleveCompetence& ADestination,
    IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.DateVerrou = ASource.DateEvaluation;
    TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
    const uint32_t identRelation =
        convertisseurs ? convertisseurs->Translater(QString::fromUtf16(NomTranslateurRelationElevePilierAvantKor12),
                                                    ASource.IdentRelationElevePilier)
                       : 0;
    ADestination.NumeroRelationElevePilier = ConvertirIdentEnNumero(
        TableNetDansBase<TXiRelationElevePilierDeCompetence>(BaseXi()), identRelation, true, 0, false, AErreur, Xi());
    const uint32_t periode = ConvertirIdentEnNumero(TableNetDansBase<TXiPeriodeNotation>(BaseXi()),
                                                    ASource.IdentPeriode, false, 0, false, AErreur, Xi());
    ADestination.NumeroNiveauDAcquisition =
        NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(BaseXi(), ASource.Evaluation);
    if (AErreur)
        return;
    if (auto* convertisseur = ConvertisseurNomme<TConvertisseurEleveCompetenceAvantKor12>(
            convertisseurs, QString::fromUtf16(NomConvertisseurEleveCompetenceAvantKor12)))
        convertisseur->MemoriserEvaluation(ADestination.NumeroEleve, ADestination.NumeroCompetence,
                                           ADestination.NumeroNiveauDAcquisition, periode,
                                           ADestination.NumeroRelationElevePilier);
    auto* validations = dynamic_cast<TXiRelationEleveCompetence*>(Xi());
    if (validations &&
        validations->ChercherParEleveCompetenceRelationPilier(ADestination.NumeroEleve, ADestination.NumeroCompetence,
                                                              ADestination.NumeroRelationElevePilier) != 0)
        throw EExceptionDeserialisationArticle(IPtr<IResultat>(
            Creer<TErreur>(QStringLiteral("Conversion RelationEleveCompetence Avant K12 => doublon d'article possible"))
                ->InterfaceResultat()));
}

void ApresInstanciationRelationEleveCompetence(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !dynamic_cast<TNetRelationEleveCompetenceKORAvant12_0_0*>(ANet))
        return;
    convertisseurs->AjouterConvertisseur(QString::fromUtf16(NomConvertisseurEleveCompetenceAvantKor12),
                                         IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                                             Creer<TConvertisseurEleveCompetenceAvantKor12>(ANetBase->BaseXi()))));
}

} // namespace vsm
