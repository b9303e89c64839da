#include "model/stored/NetTableAmb_EtiquetteCours.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/PaysDistribution.h"
#include "model/tables/TableAmb_EtiquetteCours.h"
#include "platform/rtl/Chaines.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

const TEtiquetteCoursPredefinie Predefinies[] = {
    {u"", u"", u"", u"", u""},
    {u"motif administratif", u"Abs administrative", u"Prof. absent", u"Prof. absent", u"AB"},
    {u"motif personnel", u"Abs personnelle", u"Prof. absent", u"Prof. absent", u"AB"},
    {u"motif accompagnateur", u"Accompagnement", u"Prof. absent", u"Prof. absent", u"AB"},
    {u"Absence de classe", u"Classe absente", u"Absente", u"Classe absente", u"AB"},
    {u"Conseil de classe", u"Conseil de classe", u"Conseil de classe", u"Conseil de classe", u"CC"},
    {u"Annulation de séance", u"Cours annulé", u"Cours annulé", u"Cours annulé", u"CA"},
    {u"Déplacement de séance", u"Cours déplacé", u"Cours déplacé", u"Cours déplacé", u"DP"},
    {u"Création d'une séance", u"Exceptionnel", u"Exceptionnel", u"Exceptionnel", u"EX"},
    {u"Maintien de séance", u"Cours maintenu", u"Cours maintenu", u"Cours maintenu", u"MN"},
    {u"Modification de séance", u"Cours modifié", u"Cours modifié", u"Cours modifié", u"MD"},
    {u"Permanence", u"Permanence", u"Permanence", u"Permanence", u"PM"},
    {u"Remplacement", u"Remplacement", u"Remplacement", u"Remplacement", u"RP"},
    {u"Autres", u"?", u"?", u"?", u"?"},
    {u"Reporté", u"Reporté", u"Reporté", u"Reporté", u"RT"},
    {u"Report", u"Report", u"Report", u"Report", u"RT"},
    {u"Réservation de salle", u"Réservation de salle", u"Réservation de salle", u"Réservation de salle", u"RS"},
    {u"Changement de salle", u"Changement de salle", u"Changement de salle", u"Changement de salle", u"CS"},
};
constexpr uint32_t DerniereOrigine = OCEC_Pre_ChangementSalle;

struct TAncienLibelle {
    const char16_t* France;
    const char16_t* Italie;
    TypeOrigineCreationEtiquetteCours Origine;
};
const TAncienLibelle AnciensLibelles[] = {
    {u"Absence", u"Assenza", OCEC_Utilisateur},
    {u"Cours annulé", u"Attività annullata", OCEC_Pre_Annule},
    {u"?", u"?", OCEC_Pre_ATraiter},
    {u"Maintenu", u"Mantenuta", OCEC_Pre_Maintenu},
    {u"Déplacé", u"Spostata", OCEC_Pre_Deplace},
    {u"Remplacement", u"Sostituzione", OCEC_Pre_Remplacement},
    {u"Exceptionnel", u"Straordinaria", OCEC_Pre_Exceptionnel},
    {u"Modifié", u"Modificata", OCEC_Pre_Modifie},
    {u"Permanence", u"Permanence", OCEC_Pre_Permanence},
};

QString Texte(const char16_t* ATexte) { return QString::fromUtf16(ATexte); }

// The reason, the teacher, class and room captions and the code of an origin.
void AppliquerPredefinie(TypeEtiquetteCours& AEtiquette, uint32_t AOrigine) {
    const TEtiquetteCoursPredefinie& p = EtiquetteCoursPredefinie(AOrigine);
    AEtiquette.OrigineCreation = TypeOrigineCreationEtiquetteCours(AOrigine);
    AEtiquette.Raison = Texte(p.Raison);
    AEtiquette.Libelles[std::size_t(TypeGenreRessource::Professeur)] = Texte(p.Professeurs);
    AEtiquette.Libelles[std::size_t(TypeGenreRessource::Classe)] = Texte(p.Classes);
    AEtiquette.Libelles[std::size_t(TypeGenreRessource::Salle)] = Texte(p.Salles);
    AEtiquette.Code = Texte(p.Code);
}

TXiEtiquetteCours* Etiquettes(TBaseXi* ABase) {
    return ABase ? static_cast<TXiEtiquetteCours*>(TableNetDansBase<TXiEtiquetteCours>(ABase)) : nullptr;
}

} // namespace

const TEtiquetteCoursPredefinie& EtiquetteCoursPredefinie(uint32_t AOrigine) {
    return Predefinies[AOrigine <= DerniereOrigine ? AOrigine : 0];
}

int32_t OrigineAncienLibelleEtiquetteCours(const QString& ALibelle) {
    const bool italie = PaysDeDistribution() == IBP_ITALIE;
    for (const TAncienLibelle& a : AnciensLibelles)
        if (ALibelle == Texte(italie ? a.Italie : a.France))
            return int32_t(a.Origine);
    return -1;
}

// An origin beyond the known ones reads as the user's.
void TNetEtiquetteCours::CompleterLecture(const TypeNetEtiquetteCours& ASource, TypeEtiquetteCours& ADestination,
                                          IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = ASource.OrigineCreation <= DerniereOrigine
                                       ? TypeOrigineCreationEtiquetteCours(ASource.OrigineCreation)
                                       : OCEC_Utilisateur;
}

void TNetEtiquetteCours::CompleterEcriture(const TypeEtiquetteCours& ASource, TypeNetEtiquetteCours& ADestination,
                                           IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = uint32_t(ASource.OrigineCreation);
}

void TNetEtiquetteCoursAvantAmberon::CompleterLecture(const TypeNetEtiquetteCoursAvantAmberon& ASource,
                                                      TypeEtiquetteCours& ADestination, IPtr<IErreur>&, uint8_t) {
    const QString libelle = ASource.Libelle;
    ADestination.OrigineCreation = OCEC_Utilisateur;
    ADestination.Raison = libelle;
    ADestination.Libelles.fill(libelle);
    ADestination.Code.clear();
    const int32_t ancienne = OrigineAncienLibelleEtiquetteCours(libelle);
    if (ancienne == int32_t(OCEC_Utilisateur)) {
        if (auto* c = ConvertisseurNomme<TConvertisseurEtiquetteCoursAvantAmberon>(
                Convertisseurs(), QString::fromUtf16(NomConvertisseurEtiquettesCoursAvantAmberon)))
            c->Ajouter(ASource.Ident);
        return;
    }
    if (ancienne > 0) {
        AppliquerPredefinie(ADestination, uint32_t(ancienne));
        return;
    }
    ADestination.Code = ASource.Code;
    const QString majuscules = AnsiUpperCase(libelle);
    for (uint32_t o = 1; o <= DerniereOrigine; ++o)
        if (majuscules == AnsiUpperCase(Texte(Predefinies[o].Raison))) {
            AppliquerPredefinie(ADestination, o);
            return;
        }
}

void TConvertisseurEtiquetteCoursAvantAmberon::Traiter(IPtr<IErreur>&) {
    TXiEtiquetteCours* etiquettes = Etiquettes(FBase);
    if (!etiquettes)
        return;
    for (uint32_t ident : FIdents) {
        try {
            const uint32_t numero = etiquettes->NumeroDIdent(ident);
            if (numero != 0)
                etiquettes->Supprimer(numero);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Étiquette de cours %1 : %2").arg(ident).arg(e.Message()));
        }
    }
}

void TGestionnaireArticlesInitiauxEtiquetteCours::DeclarerArticlesParDefaut(bool ASansCreation) {
    TXiEtiquetteCours* etiquettes = Etiquettes(BaseXiAmb());
    if (!etiquettes)
        return;
    for (uint32_t o = 1; o <= DerniereOrigine; ++o) {
        const QString raison = Texte(Predefinies[o].Raison);
        uint32_t numero = 0;
        try {
            numero = etiquettes->GetNumeroParOrigine(o);
            if (numero != 0 && !ASansCreation) {
                TypeEtiquetteCours e;
                etiquettes->LireArticle(numero, e);
                if (e.Raison != raison) {
                    e.Raison = raison;
                    etiquettes->Modifier(numero, e);
                }
            } else if (numero == 0) {
                numero = etiquettes->GetNumeroParRaison(raison);
                if (numero == 0 && !ASansCreation) {
                    TypeEtiquetteCours e;
                    etiquettes->InitialiserArticle(e);
                    AppliquerPredefinie(e, o);
                    e.Libelles[std::size_t(TypeGenreRessource::Groupe)].clear();
                    e.Libelles[std::size_t(TypeGenreRessource::PartieDivision)].clear();
                    numero = etiquettes->Creer(e);
                }
            }
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Étiquette de cours %1 : %2").arg(raison, e.Message()));
        }
        if (numero != 0)
            etiquettes->ProtegerArticle(numero);
    }
}

void ApresInstanciationEtiquetteCours(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !dynamic_cast<TNetEtiquetteCoursAvantAmberon*>(ANet))
        return;
    convertisseurs->AjouterConvertisseur(QString::fromUtf16(NomConvertisseurEtiquettesCoursAvantAmberon),
                                         IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
                                             Creer<TConvertisseurEtiquetteCoursAvantAmberon>(ANetBase->BaseXi()))));
}

} // namespace vsm
