#include "model/stored/NetTableAmb_RelationRessourceEleve.h"

#include "core/meta/SousErreur.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_RelationRessourceEleve.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

#include <cmath>

namespace vsm {

namespace {

constexpr char16_t TexteRessourceInexistante[] = u"Ressource inexistante";

// The first and last dates of the school year; 0 and 0 outside a school base.
void DatesAnnee(const TNetXi& ANet, TDateTime& ADebut, TDateTime& AFin) {
    ADebut = 0;
    AFin = 0;
    if (auto* base = dynamic_cast<TBaseXiAmb*>(ANet.BaseXi())) {
        ADebut = base->ParametresAnnee().PremiereDate();
        AFin = base->ParametresAnnee().DerniereDate();
    }
}

TXiEleve* Eleves(const TNetXi& ANet) {
    return ANet.BaseXi() ? static_cast<TXiEleve*>(TableNetDansBase<TXiEleve>(ANet.BaseXi())) : nullptr;
}

// The student's entry date; the last date there is for a missing student.
TDateTime DateEntree(const TNetXi& ANet, uint32_t AEleve) {
    const TXiEleve* eleves = Eleves(ANet);
    return eleves ? eleves->GetDateEntreeEtablissement(AEleve) : TXiEleve::cDateEntreeEleveAbsent;
}

// AFin, or the student's exit when the student left before it.
TDateTime FinOuSortie(const TNetXi& ANet, uint32_t AEleve, TDateTime AFin) {
    const TXiEleve* eleves = Eleves(ANet);
    TDateTime sortie = 0;
    return eleves && eleves->EstSorti(AEleve, AFin, sortie) ? sortie : AFin;
}

// Dates in the wrong order drop the membership without a report.
void AbandonnerSiIncoherent(const TypeRelationRessourceEleve& ADestination, IPtr<IErreur>& AErreur) {
    if (ADestination.DateDebut <= ADestination.DateFin)
        return;
    AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
    AjouterSousErreur(IPtr<IErreur>(Creer<TErreur>(QString::fromUtf16(TexteDatesIncoherentes))), AErreur, QString());
}

// The resource of an admitted kind, required; any other kind is refused.
uint32_t RessourceAdmise(const TNetXi& ANet, const char16_t* AClasseNet, TypeGenreRessource AGenre, bool AAdmis,
                         uint32_t AIdent, IPtr<IErreur>& AErreur) {
    return ConvertirParGenreAdmis(ANet, AClasseNet, true, &TypeInfoTypeGenreRessource, uint32_t(AGenre), AAdmis,
                                  TexteRessourceInexistante, AIdent, AErreur);
}

bool EstClasseOuPartie(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision;
}

} // namespace

void TConvertisseurRelationGroupeEleveKORAvant22::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* relations =
        FBase ? static_cast<TXiRelationRessourceEleve*>(TableNetDansBase<TXiRelationRessourceEleve>(FBase)) : nullptr;
    if (!relations)
        return;
    const QString titre = QStringLiteral("Appartenances aux groupes non reprises");
    for (const TAppartenance& a : FAppartenances) {
        if (a.Eleve == 0 || a.Groupe == 0) {
            AjouterSousErreur(IPtr<IErreur>(Creer<TErreur>(
                                  QStringLiteral("Elève %1, groupe %2 : inexistant").arg(a.Eleve).arg(a.Groupe))),
                              AErreur, titre);
            continue;
        }
        TypeRelationRessourceEleve r;
        relations->InitialiserArticle(r);
        r.GenreRessource = TypeGenreRessource::Groupe;
        r.NumeroRessource = a.Groupe;
        r.NumeroEleve = a.Eleve;
        r.DateDebut = a.DateDebut;
        r.DateFin = a.DateFin;
        try {
            relations->Creer(r);
        } catch (const Exception& e) {
            AjouterSousErreur(
                IPtr<IErreur>(Creer<TErreur>(
                    QStringLiteral("Elève %1, groupe %2 : %3").arg(a.Eleve).arg(a.Groupe).arg(e.Message()))),
                AErreur, titre);
        }
    }
    FAppartenances.clear();
}

void TNetRelationRessourceEleveTEVAvantAmberon::CompleterLecture(const TypeNetRelationRessourceEleveTEVAvantAmberon&,
                                                                 TypeRelationRessourceEleve& ADestination,
                                                                 IPtr<IErreur>& AErreur, uint8_t) {
    TDateTime debut, fin;
    DatesAnnee(*this, debut, fin);
    const TDateTime entree = DateEntree(*this, ADestination.NumeroEleve);
    ADestination.DateDebut = debut > entree ? debut : entree;
    ADestination.DateFin = FinOuSortie(*this, ADestination.NumeroEleve, fin);
    AbandonnerSiIncoherent(ADestination, AErreur);
}

void TNetRelationRessourceEleveTEVAvant22::CompleterLecture(const TypeNetRelationRessourceEleveTEVAvant22& ASource,
                                                            TypeRelationRessourceEleve& ADestination,
                                                            IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.NumeroRessource =
        RessourceAdmise(*this, u"TNetRelationRessourceEleveTEVAvant22", ASource.GenreRessource,
                        EstClasseOuPartie(ASource.GenreRessource), ASource.IdentRessource, AErreur);
    TDateTime debut, fin;
    DatesAnnee(*this, debut, fin);
    if (ADestination.DateDebut < debut) {
        const TDateTime entree = DateEntree(*this, ADestination.NumeroEleve);
        ADestination.DateDebut = debut > entree ? debut : entree;
    }
    if (ADestination.DateFin > fin)
        ADestination.DateFin = FinOuSortie(*this, ADestination.NumeroEleve, fin);
    AbandonnerSiIncoherent(ADestination, AErreur);
}

void TNetRelationRessourceEleveKORAvant22::CompleterLecture(const TypeNetRelationRessourceEleveKORAvant22& ASource,
                                                            TypeRelationRessourceEleve& ADestination,
                                                            IPtr<IErreur>& AErreur, uint8_t) {
    ADestination.DateDebut = std::trunc(ASource.DateDebut);
    ADestination.DateFin = std::trunc(ASource.DateFin);
    if (ASource.GenreRessource != TypeGenreRessource::Groupe) {
        ADestination.NumeroRessource =
            RessourceAdmise(*this, u"TNetRelationRessourceEleveKORAvant22", ASource.GenreRessource,
                            EstClasseOuPartie(ASource.GenreRessource), ASource.IdentRessource, AErreur);
        return;
    }
    // A group membership goes to the converter and is not read as such.
    ADestination.NumeroRessource = ConvertirIdentEnNumero(TableNetDansBase<TXiGroupe>(BaseXi()), ASource.IdentRessource,
                                                          true, 0, false, AErreur, Xi());
    auto* convertisseur = ConvertisseurNomme<TConvertisseurRelationGroupeEleveKORAvant22>(
        Convertisseurs(), QString::fromUtf16(NomConvertisseurRelationGroupeEleveKORAvant22));
    if (convertisseur && ADestination.DateDebut <= ADestination.DateFin)
        convertisseur->Ajouter(ADestination.NumeroEleve, ADestination.NumeroRessource, ADestination.DateDebut,
                               ADestination.DateFin);
    AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
}

void ApresInstanciationRelationRessourceEleve(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !dynamic_cast<TNetRelationRessourceEleveKORAvant22*>(ANet))
        return;
    const QString nom = QString::fromUtf16(NomConvertisseurRelationGroupeEleveKORAvant22);
    if (!convertisseurs->ContainsKey(nom))
        convertisseurs->AjouterConvertisseur(
            nom, IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                     Creer<TConvertisseurRelationGroupeEleveKORAvant22>(ANetBase->BaseXi()))));
}

} // namespace vsm
