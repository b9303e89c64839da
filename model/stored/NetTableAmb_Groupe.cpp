#include "model/stored/NetTableAmb_Groupe.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Groupe.h"

namespace vsm {

namespace {

TypeOrigineCreationGroupe OrigineDeNom(const QString& ANom) {
    return TXiGroupe::EstNomVide(ANom) ? OCGr_Vide : OCGr_Utilisateur;
}

bool EstBlanc(const QString& ANom) {
    for (QChar c : ANom)
        if (c.unicode() > 32)
            return false;
    return true;
}

TXiGroupe* Groupes(const TNetXi& ANet) {
    return dynamic_cast<TXiGroupe*>(ANet.Xi());
}

// The fields a grades file's group gets from its only name.
void CompleterGroupeKOR(const TNetXi& ANet, const QString& ANom, TypeGroupe& ADestination) {
    ADestination.OrigineCreation = OrigineDeNom(ANom);
    const TXiGroupe* groupes = Groupes(ANet);
    ADestination.NomTEV = groupes ? groupes->GetNomTEVUnique(ANom, 0) : ANom;
}

} // namespace

void TNetGroupeTEVAvantAmberon::CompleterLecture(const TypeNetGroupeTEVAvantAmberon& ASource,
                                                 TypeGroupe& ADestination, IPtr<IErreur>&, uint8_t) {
    const QString nom = ASource.Nom;
    ADestination.OrigineCreation = OrigineDeNom(nom);
    QString nomKorvane = ASource.NomKORVANE;
    if (EstBlanc(nomKorvane))
        nomKorvane = nom;
    const TXiGroupe* groupes = Groupes(*this);
    ADestination.NomKORVANE = groupes ? groupes->GetNomKORVANEUnique(nomKorvane, 0) : nomKorvane;
}

void TNetGroupeKORAvant12_0_0::CompleterLecture(const TypeNetGroupeKORAvant12_0_0& ASource, TypeGroupe& ADestination,
                                                IPtr<IErreur>&, uint8_t) {
    CompleterGroupeKOR(*this, ASource.Nom, ADestination);
}

void TNetGroupeKORAvantAmberon::CompleterLecture(const TypeNetGroupeKORAvantAmberon& ASource,
                                                 TypeGroupe& ADestination, IPtr<IErreur>&, uint8_t) {
    CompleterGroupeKOR(*this, ASource.Nom, ADestination);
}

void TGestionnaireArticlesInitiauxGroupe::Initialiser(bool ASansCreation) {
    auto* groupes = BaseXiAmb() ? BaseXiAmb()->GetTableDeClasse<TXiGroupe>() : nullptr;
    if (!groupes)
        return;
    uint32_t numero = 0;
    try {
        numero = groupes->GetNumeroParOrigine(OCGr_Vide);
        if (numero == 0) {
            numero = groupes->GetNumeroParNomTEV(QString());
            if (numero == 0)
                numero = groupes->GetNumeroParNomKORVANE(QString());
            if (numero != 0 && !ASansCreation) {
                // An earlier run that could change nothing may have kept it
                // already, which keeps it from change.
                if (groupes->NumeroGroupeVide() == numero)
                    groupes->SetNumeroGroupeVide(0);
                TypeGroupe g;
                groupes->LireArticle(numero, g);
                g.OrigineCreation = OCGr_Vide;
                g.NomTEV.clear();
                g.NomKORVANE.clear();
                groupes->Modifier(numero, g);
            }
        }
        if (numero == 0 && !ASansCreation) {
            // As the group service makes a group of no name, neither made in
            // nor following the timetable.
            TypeGroupe g;
            groupes->InitialiserArticle(g);
            g.OrigineCreation = OCGr_Vide;
            g.NomTEV.clear();
            g.NomKORVANE.clear();
            g.CreeDansTEV = false;
            g.MAJAutoDepuisTEV = false;
            numero = groupes->Creer(g);
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Groupe vide : %1").arg(e.Message()));
    }
    groupes->SetNumeroGroupeVide(numero);
}

} // namespace vsm
