#include "model/stored/NetTableAmb_Matiere.h"

#include "core/journal/DebugLogger.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_MatiereGEP.h"
#include "model/tables/TableAmb_MetaMatiere.h"
#include "model/tables/TableAmb_RelationMatiereMatiereGEP.h"
#include "store/net/ConvertisseurRessourceHistorique.h"
#include "store/net/NetBase.h"
#include "store/net/NetXi.h"

#include <algorithm>

namespace vsm {

namespace {

// The subject belongs to a modern-language group.
bool GroupeDeLangue(TBaseXi* ABase, uint32_t ANumeroMetaMatiere) {
    auto* groupes = static_cast<TXiMetaMatiere*>(TableNetDansBase<TXiMetaMatiere>(ABase));
    return ANumeroMetaMatiere != 0 && groupes && groupes->EstLangueVivante(ANumeroMetaMatiere);
}

// The candidate codes of a new ministry subject: the subject's code cut to 6
// characters, then its first (at most) 4 characters followed by 0 to 97.
constexpr int NombreCodesCandidats = 99;

QString CodeCandidat(const QString& ACode, int ARang) {
    if (ARang == 0)
        return ACode.left(6);
    return ACode.left(std::min<qsizetype>(ACode.size(), 4)) + QString::number(ARang - 1);
}

} // namespace

// --- Timetable files before 20

void TNetMatiereTEVAvant2000::CompleterLecture(const TypeNetMatiereTEVAvant2000&, TypeMatiere& ADestination,
                                               IPtr<IErreur>&, uint8_t) {
    ADestination.EstLVE = GroupeDeLangue(BaseXi(), ADestination.NumeroMetaMatiere);
}

// --- Grades files before 12

bool TNetMatiereKORAvant1200::GroupeObligatoire(const TypeNetMatiereKORAvant1200& ASource, uint8_t AGenre) {
    const bool vierge = ASource.Code.Texte().isEmpty() && ASource.Libelle.Texte().isEmpty();
    return AGenre != GenreConversionCreation && !vierge;
}

void TNetMatiereKORAvant1200::CompleterLecture(const TypeNetMatiereKORAvant1200& ASource, TypeMatiere& ADestination,
                                               IPtr<IErreur>&, uint8_t) {
    if (auto* codes = ConvertisseurNomme<TConvertisseurMatiereKORAvantAmberon>(
            Convertisseurs(), QString::fromUtf16(NomConvertisseurCodeSconetMatiere)))
        codes->Enregistrer(ASource.Ident, ASource.CodeSconet.Texte());
    ADestination.EstLVE = GroupeDeLangue(BaseXi(), ADestination.NumeroMetaMatiere);
}

void ApresInstanciationMatiere(TNetBase* ANetBase, TNetXi* ANet) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || !ANet || ANetBase->GenreProduit() != POV_KORVANE ||
        !(ANetBase->GetVersionBase() < TypeVersion({12}, QString())))
        return;
    auto* base = dynamic_cast<TBaseXiAmb*>(ANetBase->BaseXi());
    convertisseurs->AjouterConvertisseur(
        QString::fromUtf16(NomConvertisseurCodeSconetMatiere),
        IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(Creer<TConvertisseurMatiereKORAvantAmberon>(base))));
}

// --- Ministry codes of grades files before 12

void TConvertisseurMatiereKORAvantAmberon::Enregistrer(uint32_t AIdent, const QString& ACode) {
    if (!ACode.isEmpty())
        FCodes.insert(AIdent, ACode);
}

void TConvertisseurMatiereKORAvantAmberon::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    auto* matieres = static_cast<TXiMatiere*>(TableNetDansBase<TXiMatiere>(FBase));
    auto* etablissements = static_cast<TXiEtablissementBase*>(TableNetDansBase<TXiEtablissementBase>(FBase));
    if (!matieres || !etablissements || FCodes.isEmpty())
        return;
    const uint32_t etablissement = etablissements->GetNumeroEtablissementPrincipal();
    TCardinalDynArray numeros = matieres->Numeros();
    std::sort(numeros.begin(), numeros.end());
    for (uint32_t numero : numeros) {
        const TypeMatiere* matiere = matieres->Contenu(numero);
        if (!matiere)
            continue;
        const QString code = CodeDe(matiere->Ident);
        if (!code.isEmpty())
            TraiterMatiere(numero, code, etablissement);
    }
}

void TConvertisseurMatiereKORAvantAmberon::TraiterMatiere(uint32_t ANumeroMatiere, const QString& ACodeSconet,
                                                          uint32_t AEtablissement) {
    auto* matieres = static_cast<TXiMatiere*>(TableNetDansBase<TXiMatiere>(FBase));
    auto* matieresGEP = static_cast<TXiMatiereGEP*>(TableNetDansBase<TXiMatiereGEP>(FBase));
    auto* relations = static_cast<TXiRelationMatiereMatiereGEP*>(TableNetDansBase<TXiRelationMatiereMatiereGEP>(FBase));
    if (!matieresGEP || !relations)
        return;
    // One transaction per subject. A base without transactions (a base being
    // built outside a stored base) undoes by hand the ministry subject made.
    IPtr<ITransactionBase> transaction;
    uint32_t creee = 0;
    try {
        TypeMatiere matiere;
        matieres->LireArticle(ANumeroMatiere, matiere);
        if (FBase->ProprietaireTransactions())
            transaction = FBase->CreerTransaction(false);
        uint32_t gep = matieresGEP->GetNumeroParMatricule(AEtablissement, ACodeSconet);
        QString code;
        if (gep != 0) {
            code = matieresGEP->Contenu(gep)->Code;
        } else {
            int rang = 0;
            for (; rang < NombreCodesCandidats; ++rang) {
                code = CodeCandidat(matiere.Code, rang);
                if (matieresGEP->GetNumeroParCode(AEtablissement, code) == 0)
                    break;
            }
            if (rang == NombreCodesCandidats) {
                if (transaction)
                    transaction->Annuler();
                return;
            }
            TypeMatiereGEP nouvelle;
            matieresGEP->InitialiserArticle(nouvelle);
            nouvelle.Matricule = ACodeSconet;
            nouvelle.Code = code;
            nouvelle.Libelle = matiere.Libelle;
            nouvelle.NumeroEtablissementBase = AEtablissement;
            gep = creee = matieresGEP->Creer(nouvelle);
        }
        TypeRelationMatiereMatiereGEP relation;
        relations->InitialiserArticle(relation);
        relation.NumeroMatiere = ANumeroMatiere;
        relation.NumeroMatiereGEP = gep;
        relation.CodeMatiereGEP = code;
        relation.MatriculeMatiereGEP = ACodeSconet;
        relations->Creer(relation);
        if (transaction)
            transaction->Valider();
    } catch (const Exception& e) {
        try {
            if (transaction)
                transaction->Annuler();
            else if (creee != 0)
                matieresGEP->Supprimer(creee);
        } catch (const Exception& annulation) {
            DebugLogger().logln(QStringLiteral("Matière %1 : annulation impossible : %2")
                                    .arg(ANumeroMatiere)
                                    .arg(annulation.Message()));
        }
        DebugLogger().logln(QStringLiteral("Matière %1 : code ministériel %2 non repris : %3")
                                .arg(ANumeroMatiere)
                                .arg(ACodeSconet, e.Message()));
    }
}

// --- The blank subject

void TGestionnaireArticlesInitiauxMatiere::Initialiser(bool ASansCreation) {
    auto* matieres = BaseXiAmb() ? static_cast<TXiMatiere*>(TableNetDansBase<TXiMatiere>(BaseXiAmb())) : nullptr;
    if (!matieres)
        return;
    uint32_t numero = 0;
    try {
        numero = matieres->GetNumeroParLibelleEtCode(QString(), QString());
        if (numero == 0 && !ASansCreation) {
            TypeMatiere m;
            matieres->InitialiserArticle(m);
            m.Libelle.clear();
            m.Code.clear();
            m.NumeroMetaMatiere = 0;
            m.CouleurMatiere = 0x00C0C0C0;
            numero = matieres->Creer(m);
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Matière vierge : %1").arg(e.Message()));
    }
    matieres->SetNumeroMatiereParDefaut(numero);
}

} // namespace vsm
