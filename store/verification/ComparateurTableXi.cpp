#include "store/verification/ComparateurTableXi.h"

#include "core/meta/SousErreur.h"
#include "platform/rtl/Format.h"
#include "store/xi/ExceptionsXi.h"

#include <algorithm>

namespace vsm {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString SeparateurLignes = QStringLiteral("\r\n    ");
const QString SeparateurVirgule = QStringLiteral(", ");

IPtr<IErreur> Erreur(const QString& ATexte) { return IPtr<IErreur>(Creer<TErreur>(ATexte)); }

// True when an enclosing field of AChamp is in AListe (a sub-field of a compared record).
bool AncetreDans(const TInfoChamp* AChamp, const TListeInfoChamps& AListe) {
    for (const TInfoChamp* p = AChamp->FParent; p; p = p->FParent)
        if (ChampDansListe(p, AListe))
            return true;
    return false;
}

TypeEnsembleString EnsembleMinuscules(const QStringList& ANoms) {
    TypeEnsembleString r;
    for (const QString& nom : ANoms)
        r.Add(MinusculesAscii(nom));
    return r;
}

} // namespace

QString MinusculesAscii(const QString& ATexte) {
    QString r = ATexte;
    for (QChar& c : r)
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            c = QChar(char16_t(c.unicode() + (u'a' - u'A')));
    return r;
}

// --- TDictionnaireChampsTables

void TDictionnaireChampsTables::SetListeChamps(std::type_index AClasse, const QStringList& ANoms) {
    if (FDictionnaire.count(AClasse) != 0)
        throw EListError(QStringLiteral("Doublons non autorisés"));
    FDictionnaire.emplace(AClasse, EnsembleMinuscules(ANoms));
}

void TDictionnaireChampsTables::SetChampsToutesTables(const QStringList& ANoms) {
    FChampsToutesTables = EnsembleMinuscules(ANoms);
}

TypeEnsembleString TDictionnaireChampsTables::GetListeChamps(std::type_index AClasse) const {
    auto it = FDictionnaire.find(AClasse);
    if (it == FDictionnaire.end())
        return FChampsToutesTables;
    return it->second + FChampsToutesTables;
}

// --- ExceptionTranslationNumero

ExceptionTranslationNumero::ExceptionTranslationNumero(const QString& ANomClasse, uint32_t ANumero)
    : Exception(Format(QStringLiteral("Aucune correspondance dans la table %s n'a été trouvée pour le numéro %d"),
                       {ANomClasse, ANumero})) {}

// --- TIndexComparaisonChamps

TIndexComparaisonChamps::TIndexComparaisonChamps(TXi_* ATable, const TListeInfoChamps& AChamps)
    : TIndexComparaison_(ATable, nullptr, MethodeDeclIndex(false),
                         TComparateurChamps::CreerDepuisInfosChamps(AChamps)) {}

// --- TComparateurTableXi

class TComparateurTableXi::TTampon {
public:
    explicit TTampon(TXi_* AXi) : FXi(AXi), FContenu(AXi->AllouerContenu(true)) {}
    ~TTampon() { FXi->LibererContenu(FContenu, true); }
    TTampon(const TTampon&) = delete;
    TTampon& operator=(const TTampon&) = delete;
    void* Contenu() const { return FContenu; }

private:
    TXi_* FXi;
    void* FContenu;
};

TComparateurTableXi::TComparateurTableXi(TXiClientServeur_* AXiSrc, TXiClientServeur_* AXiDest)
    : FXiSrc(AXiSrc), FXiDest(AXiDest) {
    if (!AXiSrc || !AXiDest)
        throw EArgumentException(QStringLiteral("Comparaison de tables : table absente"));
    if (typeid(*AXiSrc) != typeid(*AXiDest))
        throw EArgumentException(QStringLiteral("Comparaison de tables de classes différentes : %1 et %2")
                                     .arg(AXiSrc->ToString(), AXiDest->ToString()));
}

TComparateurTableXi::~TComparateurTableXi() = default;

void TComparateurTableXi::Preparer(const TypeEnsembleString& AChampsNonCompares) {
    FTableVerifAutoRef = FXiSrc->ClasseTable();
    FAvecAutoReferencement = false;
    FSecondePasse = false;

    const TListeInfoChamps autoReferences = FXiDest->ChampsAutoReferences();
    TListeInfoChamps avecAutoReferences;
    FChampsCompares.clear();
    for (TInfoChamp* champ : FXiDest->InfosChamps().GetListeChamps()) {
        if (AChampsNonCompares.Contains(MinusculesAscii(champ->FNomChamp)) || !champ->FComparateur)
            continue;
        if (!AncetreDans(champ, avecAutoReferences))
            avecAutoReferences.push_back(champ);
        if (!ChampDansListe(champ, autoReferences) && !AncetreDans(champ, FChampsCompares))
            FChampsCompares.push_back(champ);
    }
    FIndexComparaisonChamps = std::make_unique<TIndexComparaisonChamps>(FXiDest, FChampsCompares);
    FComparateurContenus = TComparateurChamps::CreerDepuisInfosChamps(FChampsCompares);
    FComparateurContenusAutoReference = TComparateurChamps::CreerDepuisInfosChamps(avecAutoReferences);

    FIndexTrouverArticle = FXiDest->IndexUniqueSansAutoReference();
    if (!FIndexTrouverArticle)
        FIndexTrouverArticle = FIndexComparaisonChamps.get();
}

void TComparateurTableXi::ChoisirChampsAAfficher(const TypeEnsembleString& AChampsAAfficher) {
    FChampsAAfficher.clear();
    const TListeInfoChamps champs = FXiSrc->InfosChamps().GetListeChamps();
    if (AChampsAAfficher.Count() > 1) {
        for (TInfoChamp* champ : champs)
            if (AChampsAAfficher.Contains(MinusculesAscii(champ->FNomChamp)))
                FChampsAAfficher.push_back(champ);
        FMoinsDeChampsAAfficher = true;
    } else {
        FChampsAAfficher = champs;
        FMoinsDeChampsAAfficher = false;
    }
}

void TComparateurTableXi::Terminer() {
    if (FIndexTrouverArticle == FIndexComparaisonChamps.get())
        FIndexTrouverArticle = nullptr;
    FIndexComparaisonChamps.reset();
    FTableVerifAutoRef.reset();
    FSecondePasse = false;
}

void TComparateurTableXi::LancerComparaison(const TypeEnsembleString& AChampsNonCompares, IPtr<IErreur>& AErreur,
                                            const TypeEnsembleString& AChampsAAfficher) {
    AErreur = nullptr;
    if (!FTranslateurReferences)
        throw EInvalidOperation(
            QStringLiteral("Table %1 : comparaison sans traducteur de références").arg(FXiSrc->ToString()));
    // The comparison index lives for this run only, whatever leaves it.
    struct TFin {
        TComparateurTableXi* FComparateur;
        ~TFin() { FComparateur->Terminer(); }
    } fin{this};

    Preparer(AChampsNonCompares);
    FNumerosArticlesTrouves.Clear();
    ChoisirChampsAAfficher(AChampsAAfficher);
    const QString titre = QStringLiteral("Table [") + FXiSrc->ToString() + QStringLiteral("]");

    if (FXiSrc->NombreArticles() != FXiDest->NombreArticles())
        AjouterSousErreur(Erreur(Format(QStringLiteral("Les deux tables n'ont pas le même nombre d'articles : "
                                                       "Table source : %d -> Table dest : %d"),
                                        {FXiSrc->NombreArticles(), FXiDest->NombreArticles()})),
                          AErreur, titre);

    bool erreurPremierePasse = false;
    for (const uint32_t numero : FXiSrc->Numeros()) {
        IPtr<IErreur> e = ComparerArticle(numero);
        if (e) {
            erreurPremierePasse = true;
            AjouterSousErreur(e, AErreur, titre);
        }
    }

    // The references to the table itself are compared once every article has
    // its counterpart, and only when the whole first pass matched cleanly.
    if (FAvecAutoReferencement && !erreurPremierePasse) {
        FTableVerifAutoRef.reset();
        FAvecAutoReferencement = false;
        FSecondePasse = true;
        for (const uint32_t numero : FNumerosArticlesTrouves)
            AjouterSousErreur(ComparerArticleAutoReference(numero), AErreur, titre);
    }
}

uint32_t TComparateurTableXi::RappelTraduction(void* AData, TXiClientServeur_* ATableDest, uint32_t ANumero,
                                               bool AParIdent) {
    return static_cast<TComparateurTableXi*>(AData)->TraduireReference(ATableDest, ANumero, AParIdent);
}

uint32_t TComparateurTableXi::TraduireReference(TXiClientServeur_* ATable, uint32_t ANumero, bool AParIdent) {
    if (FTableVerifAutoRef && ATable->ClasseTable() == *FTableVerifAutoRef) {
        FAvecAutoReferencement = true;
        return 0;
    }
    if (ANumero == 0)
        return 0;
    uint32_t destination = 0;
    if (!FTranslateurReferences || !FTranslateurReferences->GetReference(ATable->ClasseTable(), ANumero, destination))
        throw ExceptionTranslationNumero(ATable->ToString(), ANumero);
    if (!AParIdent)
        return destination;
    // The ident of the counterpart, in the second base's table of the class referred to.
    TComparateurTableXi* comparateur = ComparateurDe(ATable);
    if (!comparateur)
        throw ExceptionTranslationNumero(ATable->ToString(), ANumero);
    return comparateur->FXiDest->IdentDeNumero(destination);
}

TComparateurTableXi* TComparateurTableXi::ComparateurDe(const TXiClientServeur_* ATable) const {
    const std::type_index classe = ATable->ClasseTable();
    if (FAssociationClasseComparateur) {
        auto it = FAssociationClasseComparateur->find(classe);
        if (it != FAssociationClasseComparateur->end())
            return it->second;
    }
    return classe == FXiSrc->ClasseTable() ? const_cast<TComparateurTableXi*>(this) : nullptr;
}

IPtr<IErreur> TComparateurTableXi::LireEtTraduireArticle(uint32_t ANumero, void* ATampon, bool AVerifier,
                                                         uint32_t& AIdentSource) {
    AIdentSource = 0;
    TTampon lu(FXiSrc);
    if (!FXiSrc->LireArticle(ANumero, lu.Contenu()))
        return Erreur(Format(QStringLiteral("Table source : article numéro %d inexistant"), {ANumero}));
    FXiSrc->CopierContenu(ATampon, lu.Contenu());
    AIdentSource = FXiSrc->IdentDeNumero(ANumero);

    QString texte;
    try {
        FXiSrc->TraduireReferences(ATampon, AVerifier, &TComparateurTableXi::RappelTraduction, this);
        return nullptr;
    } catch (const EExceptionReferencementInvalide& e) {
        for (const auto& reference : e.Referencements())
            texte += CRLF + reference->ToString();
    } catch (const ExceptionTranslationNumero& e) {
        texte = QStringLiteral("Référence non trouvée : ") + e.Message();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        texte = QStringLiteral("Exception déclenchée lors de la translation des references :") + e.Message();
    } catch (const std::exception& e) {
        texte = QStringLiteral("Exception déclenchée lors de la translation des references :") +
                QString::fromUtf8(e.what());
    }
    TypeCheminDescription chemin;
    IPtr<IErreur> r;
    AjouterSousErreur(Erreur(texte), r,
                      QStringLiteral("Erreur sur l'article d'") +
                          Decrire(lu.Contenu(), SeparateurLignes, NA_Source, chemin));
    return r;
}

IPtr<IErreur> TComparateurTableXi::ComparerArticle(uint32_t ANumero) {
    TTampon tampon(FXiSrc);
    uint32_t ident = 0;
    if (IPtr<IErreur> e = LireEtTraduireArticle(ANumero, tampon.Contenu(), true, ident))
        return e;
    uint32_t trouve = 0;
    for (const uint32_t candidat : FIndexTrouverArticle->ChercherNumeros(tampon.Contenu(), 0)) {
        if (FTranslateurReferences->AjouterReference(FXiSrc->ClasseTable(), ANumero, candidat)) {
            trouve = candidat;
            if (FAvecAutoReferencement)
                FNumerosArticlesTrouves.Append(ANumero);
            break;
        }
    }
    if (trouve == 0)
        return Erreur(QStringLiteral("Table dest : aucun article correspondant à ") +
                      DescriptionArticle(tampon.Contenu(), SeparateurLignes));
    return ComparerContenus(tampon.Contenu(), ident, trouve);
}

IPtr<IErreur> TComparateurTableXi::ComparerArticleAutoReference(uint32_t ANumero) {
    TTampon tampon(FXiSrc);
    uint32_t ident = 0;
    if (IPtr<IErreur> e = LireEtTraduireArticle(ANumero, tampon.Contenu(), true, ident))
        return e;
    const uint32_t destination = TraduireReference(FXiSrc, ANumero, false);
    return ComparerContenus(tampon.Contenu(), ident, destination);
}

IPtr<IErreur> TComparateurTableXi::ComparerContenus(const void* ATampon, uint32_t AIdentSource, uint32_t ANumeroDest) {
    if (FAvecAutoReferencement)
        return nullptr;
    const void* destination = FXiDest->ContenuArticle(FXiDest->ChercherArticleParNumero(ANumeroDest, 1));
    const TComparateurChamps* comparateur =
        FSecondePasse ? FComparateurContenusAutoReference.get() : FComparateurContenus.get();
    const TListeInfoChamps differents = comparateur->CompareContenus_(ATampon, destination);
    if (differents.empty())
        return nullptr;
    QString detail = QStringLiteral("Champs différents");
    for (const TInfoChamp* champ : differents)
        detail += CRLF + champ->FNomChamp + QStringLiteral(" : ") + champ->StrContenuChamp(ATampon) +
                  QStringLiteral(" => ") + champ->StrContenuChamp(destination);
    IPtr<IErreur> r;
    AjouterSousErreur(
        Erreur(detail), r,
        Format(QStringLiteral("Les articles d'ident %d et %d sont différents : (Article Source : %s)"),
               {AIdentSource, FXiDest->IdentDeNumero(ANumeroDest), DescriptionArticle(ATampon, SeparateurVirgule)}));
    return r;
}

IPtr<IErreur> TComparateurTableXi::TrouverArticleUnique(uint32_t ANumeroSrc, uint32_t& ANumeroDest) {
    ANumeroDest = 0;
    if (!FIndexTrouverArticle)
        throw EInvalidOperation(QStringLiteral("Table %1 : aucun index de recherche préparé").arg(FXiSrc->ToString()));
    // A missing article must not be matched through its empty record.
    if (!FXiSrc->ExisteArticle(ANumeroSrc))
        return Erreur(Format(QStringLiteral("Table source : article numéro %d inexistant"), {ANumeroSrc}));
    TTampon tampon(FXiSrc);
    uint32_t ident = 0;
    (void)LireEtTraduireArticle(ANumeroSrc, tampon.Contenu(), false, ident);
    const TCardinalDynArray candidats = FIndexTrouverArticle->ChercherNumeros(tampon.Contenu(), 0);
    if (candidats.Length() == 1 && FTranslateurReferences) {
        const uint32_t candidat = candidats[0];
        uint32_t dejaTrouve = 0;
        if (FTranslateurReferences->AjouterReference(FXiSrc->ClasseTable(), ANumeroSrc, candidat) ||
            (FTranslateurReferences->GetReference(FXiSrc->ClasseTable(), ANumeroSrc, dejaTrouve) &&
             dejaTrouve == candidat)) {
            ANumeroDest = candidat;
            return nullptr;
        }
    }
    return Erreur(QStringLiteral("Table dest : aucun article correspondant à ") +
                  DescriptionArticle(tampon.Contenu(), SeparateurLignes));
}

QString TComparateurTableXi::DescriptionArticle(const void* ARecord, const QString& ASeparateur,
                                                TypeNumerotationArticle ANumerotation) const {
    TypeCheminDescription chemin;
    return Decrire(ARecord, ASeparateur, ANumerotation, chemin);
}

QString TComparateurTableXi::Decrire(const void* ARecord, const QString& ASeparateur,
                                     TypeNumerotationArticle ANumerotation, TypeCheminDescription& AChemin) const {
    QString r;
    for (std::size_t i = 0; i < FChampsAAfficher.size(); ++i) {
        const TInfoChamp* champ = FChampsAAfficher[i];
        if (i > 0)
            r += ASeparateur;
        r += champ->FNomChamp + QStringLiteral(" : ") + champ->StrContenuChamp(ARecord);
        if (i > 0)
            r += DescriptionReference(champ, ARecord, ANumerotation, AChemin);
    }
    return r;
}

QString TComparateurTableXi::DescriptionReference(const TInfoChamp* AChamp, const void* ARecord,
                                                  TypeNumerotationArticle ANumerotation,
                                                  TypeCheminDescription& AChemin) const {
    // The references are those of the table whose numbering the record uses.
    const TXiClientServeur_* table = ANumerotation == NA_Source ? FXiSrc : FXiDest;
    const TInfoChamp* champ = table == FXiSrc ? AChamp : table->InfosChamps().GetInfoChamp(AChamp->FNomChamp);
    const TImplReferencement* reference = nullptr;
    for (const auto& r : table->ReferencementsSortants())
        if (r->Champ() == champ)
            reference = r.get();
    if (!reference)
        return QString();
    TXiClientServeur_* cible = reference->TableDestination(ARecord);
    if (!cible)
        return QString();
    const uint32_t numero = reference->NumeroReference(ARecord);
    const void* contenu = numero != 0 ? cible->ContenuParNumero(numero) : nullptr;
    if (!contenu)
        return QString();
    const TComparateurTableXi* comparateur = ComparateurDe(cible);
    if (!comparateur || !comparateur->FMoinsDeChampsAAfficher)
        return QString();
    // A chain of references that comes back to an article already described stops there.
    const std::pair<const TXi_*, uint32_t> article{cible, numero};
    if (std::find(AChemin.begin(), AChemin.end(), article) != AChemin.end())
        return QString();
    AChemin.push_back(article);
    const QString texte = comparateur->Decrire(contenu, SeparateurVirgule, ANumerotation, AChemin);
    AChemin.pop_back();
    return QStringLiteral(" (") + texte + QStringLiteral(")");
}

} // namespace vsm
