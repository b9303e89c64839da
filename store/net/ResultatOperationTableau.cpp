#include "store/net/ResultatOperationTableau.h"

#include "core/meta/Formatter.h"

namespace vsm {

namespace {

TCardinalDynArray VersDynArray(const TypeListeCardinal& AListe) {
    TCardinalDynArray r;
    r.SetLength(AListe.Count());
    for (int32_t i = 0; i < AListe.Count(); ++i)
        r[i] = AListe[i];
    return r;
}

template <class T>
IPtr<IEditionResultatOperationTableau> CreerPartiel(bool ATolerance) {
    T* r = Creer<T>();
    r->SetToleranceArticlesAbsents(ATolerance);
    return IPtr<IEditionResultatOperationTableau>(static_cast<IEditionResultatOperationTableau*>(r));
}

} // namespace

TResultatOperationTableau::~TResultatOperationTableau() = default;

bool TResultatOperationTableau::IntegrerException(const std::exception& AException, uint32_t AArticle,
                                                  TypeOptionOperationTableau AOption) {
    IPtr<IResultat> resultat;
    if (auto* avecResultat = dynamic_cast<IExceptionAvecResultat*>(const_cast<std::exception*>(&AException)))
        resultat = avecResultat->GetResultat();
    if (!resultat) {
        const auto* e = dynamic_cast<const Exception*>(&AException);
        resultat = IPtr<IResultat>(
            Creer<TErreur>(e ? e->Message() : QString::fromLocal8Bit(AException.what()))->InterfaceResultat());
    }
    IntegrerResultat(resultat.get(), AArticle, AOption);
    return true;
}

bool TResultatOperationTableau::IntegrerResultat(IResultat* AResultat, uint32_t AArticle,
                                                 TypeOptionOperationTableau AOption) {
    if (AResultat) {
        if (AResultat != static_cast<IResultatOperationTableau*>(this))
            TResultat::AjouterResultat(AResultat);
        const bool erreur = AResultat->EstErreur();
        const bool annulation = AResultat->EstAnnulation();
        if (erreur || annulation) {
            if (annulation)
                FArticlesAnnules.Append(AArticle);
            if (erreur) {
                FArticlesEnErreur.Append(AArticle);
                if (AOption == OOT_AnnulerSiErreur)
                    Lever();
            }
            return false;
        }
    }
    AjouterSucces();
    return true;
}

bool TResultatOperationTableau::GetResultat(TypeOptionOperationTableau AOption, IPtr<IResultat>& AResultat) {
    if (AOption == OOT_ContinuerSiErreurRetourSucces || NombreResultats() > 0) {
        AResultat = IPtr<IResultat>(static_cast<IResultatOperationTableau*>(this));
        return true;
    }
    AResultat = nullptr;
    return false;
}

TCardinalDynArray TResultatOperationTableau::ArticlesEnErreur() { return VersDynArray(FArticlesEnErreur); }
TCardinalDynArray TResultatOperationTableau::ArticlesAnnules() { return VersDynArray(FArticlesAnnules); }

bool TResultatOperationTableau::EstAnnulation() {
    if (FNombreSucces != 0 || FArticlesAnnules.IsEmpty())
        return false;
    for (const uint32_t a : FArticlesEnErreur)
        if (!FArticlesAnnules.Contains(a))
            return false;
    return true;
}

void TResultatOperationTableau::EcrireArticles(IFormatter* AFormatter, const TypeListeCardinal& AArticles) {
    AFormatter->EcrireInteger(AArticles.Count());
    for (const uint32_t numero : AArticles) {
        uint32_t ident = 0;
        if (FTable && FTable->ExisteArticle(numero))
            ident = FTable->IdentDeNumero(numero);
        else if (!FToleranceArticlesAbsents)
            throw EExceptionArticleInexistant(FTable, numero);
        AFormatter->EcrireCardinal(ident);
    }
}

void TResultatOperationTableau::LireArticles(IFormatter* AFormatter, TypeListeCardinal& AArticles) {
    AArticles.Clear();
    int32_t nombre = 0;
    if (AFormatter->LireInteger(nombre) < 0)
        return;
    int64_t reste = -1;
    if (TFlux* flux = AFormatter->Flux())
        reste = flux->Size() - flux->Position();
    if (nombre < 0 || (reste >= 0 && int64_t(nombre) > reste / 4))
        throw EReadError(QStringLiteral("Nombre d'articles invalide : %1").arg(nombre));
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t ident = 0;
        if (AFormatter->LireCardinal(ident) < 0)
            return;
        uint32_t numero = 0;
        if (ident != 0) {
            numero = FTable ? FTable->NumeroDIdent(ident) : 0;
            if (numero == 0)
                throw EExceptionArticleInexistant(FTable, ident);
        }
        AArticles.Append(numero);
    }
}

void TResultatOperationTableau::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TResultat::Serialiser(AFormatter, AFormat);
    QString nom;
    if (FTable)
        if (IPtr<IPersistanceXi> persistance = FTable->GetPersistance())
            nom = persistance->NomTable();
    AFormatter->EcrireChaine(nom);
    AFormatter->EcrireInteger(FNombreSucces);
    EcrireArticles(AFormatter, FArticlesEnErreur);
    EcrireArticles(AFormatter, FArticlesAnnules);
}

void TResultatOperationTableau::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TResultat::Deserialiser(AFormatter, AFormat);
    QString nom;
    AFormatter->LireChaine(nom);
    FTable = nullptr;
    if (IPtr<IContexteTablesStockees> contexte = Supports<IContexteTablesStockees>(AFormatter->GetContexte()))
        FTable = contexte->TableParNomStocke(nom);
    AFormatter->LireInteger(FNombreSucces);
    LireArticles(AFormatter, FArticlesEnErreur);
    LireArticles(AFormatter, FArticlesAnnules);
}

TCardinalDynArray ArticlesEnErreurDeResultat(IResultat* AResultat) {
    if (IPtr<IResultatOperationTableau> r = Supports<IResultatOperationTableau>(AResultat))
        return r->ArticlesEnErreur();
    return TCardinalDynArray();
}

QString TResultatBaseSuppressionTableauPartielle::Message() {
    return QStringLiteral("Erreur(s) lors de la suppression d'un tableau d'articles");
}

QString TResultatBaseModificationTableauPartielle::Message() {
    return QStringLiteral("Erreur(s) lors de la modification d'un tableau d'articles");
}

QString TResultatBaseCreationTableauPartielle::Message() {
    return QStringLiteral("Erreur(s) lors de la création d'un tableau d'articles");
}

IPtr<IEditionResultatOperationTableau> CreerResultatSuppressionTableauPartielle() {
    return CreerPartiel<TResultatBaseSuppressionTableauPartielle>(true);
}

IPtr<IEditionResultatOperationTableau> CreerResultatModificationTableauPartielle() {
    return CreerPartiel<TResultatBaseModificationTableauPartielle>(false);
}

IPtr<IEditionResultatOperationTableau> CreerResultatCreationTableauPartielle() {
    return CreerPartiel<TResultatBaseCreationTableauPartielle>(false);
}

void DeclarerClassesResultatsTableau() {
    for (const TClasseObjetSerialisable* c : {
             &TResultatOperationTableau::Classe,
             &TResultatBaseSuppressionTableauPartielle::Classe,
             &TResultatBaseModificationTableauPartielle::Classe,
             &TResultatBaseCreationTableauPartielle::Classe,
         })
        TObjetSerialisable::DeclarerMetaInfoClasse(c);
}

} // namespace vsm
