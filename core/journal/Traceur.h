#pragma once
// Developer traces. A tracer writes each entry as text lines (optionally
// numbered, dated and indented) to a file or to memory, in UTF-8 with a
// byte-order mark at the start of the stream, and tells a listener. Objects
// that describe themselves implement ITracable. Traces are never shown to users.
//
// Every operation also exists as a class operation taking the tracer as its
// first argument; a null tracer then does nothing and answers "".

#include "core/meta/Flux.h"
#include "core/modules/Module.h"
#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/Evenement.h"
#include "platform/rtl/Format.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <initializer_list>
#include <memory>

namespace vsm {

class TCustomTraceur;

// (tracer, text just written).
using TTraceChangeEvent = TEvenement<void(TCustomTraceur*, const QString&)>;

class TCustomTraceur {
public:
    // With a file name, entries are appended to that file (created when
    // missing; others may read it, none may write it); when it cannot be
    // opened, and without a name, they go to memory.
    explicit TCustomTraceur(const QString& ANomFichier = QString());
    virtual ~TCustomTraceur();
    TCustomTraceur(const TCustomTraceur&) = delete;
    TCustomTraceur& operator=(const TCustomTraceur&) = delete;

    // Writes the name (the type is not written).
    virtual QString TracerDebutParagraphe(const QString& ATypeParagraphe, const QString& ANomParagraphe);
    // One entry. Nothing, and no count, when inactive or for an empty text.
    virtual QString TracerChaine(const QString& AChaine);
    virtual QString TracerChaine(const QString& AFormat, std::initializer_list<TVarRec> AArguments);
    virtual QString TracerFinParagraphe(const QString& ATypeParagraphe);
    // "<name> = <value>".
    virtual QString TracerAttribut(const QString& ANom, const QString& AValeur);

    // Empties the stream; the entry count goes on.
    void Effacer();

    bool Actif() const { return FActif; }
    void SetActif(bool AValeur) { FActif = AValeur; }
    int Indentation() const { return FIndentation; }
    // A negative value stores 0.
    void SetIndentation(int AValeur) { FIndentation = AValeur < 0 ? 0 : AValeur; }
    int TailleIndent() const { return FTailleIndent; }
    // Clamped to 1..8.
    void SetTailleIndent(int AValeur) { FTailleIndent = AValeur < 1 ? 1 : (AValeur > 8 ? 8 : AValeur); }
    bool AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
    void SetAvecNumerosDeLigne(bool AValeur) { FAvecNumerosDeLigne = AValeur; }
    bool AvecDateEtHeure() const { return FAvecDateEtHeure; }
    void SetAvecDateEtHeure(bool AValeur) { FAvecDateEtHeure = AValeur; }
    const TTraceChangeEvent& OnTraceChangeEvent() const { return FOnTraceChangeEvent; }
    void SetOnTraceChangeEvent(const TTraceChangeEvent& AEvenement) { FOnTraceChangeEvent = AEvenement; }
    int LigneCourante() const { return FLigneCourante; }
    // The stream written to (a file stream, or memory).
    TFlux* Flux() const { return FStream.get(); }
    bool EcritDansUnFichier() const { return FFichier; }

    // The same operations on a tracer that may be null.
    static QString TracerDebutParagraphe(TCustomTraceur* ATraceur, const QString& AType, const QString& ANom);
    static QString TracerChaine(TCustomTraceur* ATraceur, const QString& AChaine);
    static QString TracerFinParagraphe(TCustomTraceur* ATraceur, const QString& AType);
    static QString TracerAttribut(TCustomTraceur* ATraceur, const QString& ANom, const QString& AValeur);

    // The clock of the time stamps (tests fix it); null gives the system's.
    using TypeHorloge = QDateTime (*)();
    static void PoserHorloge(TypeHorloge AHorloge);

protected:
    // The line as the entry is written: prefixes, indentation, line end.
    QString ConstruireLigne(const QString& AChaine);

private:
    bool FActif = true;
    int FIndentation = 0;
    int FTailleIndent = 2;
    std::unique_ptr<TFlux> FStream;
    int FLigneCourante = 0;
    bool FAvecNumerosDeLigne = false;
    bool FAvecDateEtHeure = false;
    TTraceChangeEvent FOnTraceChangeEvent;
    bool FFichier = false;
};

// Paragraphs indent their content by one level.
class TTraceurTexte : public TCustomTraceur {
public:
    using TCustomTraceur::TCustomTraceur;
    using TCustomTraceur::TracerChaine;
    QString TracerDebutParagraphe(const QString& ATypeParagraphe, const QString& ANomParagraphe) override;
    QString TracerFinParagraphe(const QString& ATypeParagraphe) override;
};

// Also sends each entry, without trailing blanks and line end, to the debugger output.
class TTraceurDebugSonde : public TTraceurTexte {
public:
    using TCustomTraceur::TracerChaine;
    using TTraceurTexte::TTraceurTexte;
    QString TracerChaine(const QString& AChaine) override;
};

// The process's default tracer (memory), created on first request; main thread only.
TCustomTraceur* TraceurGlobal();
// Frees the default tracer at the end of the program.
extern const TModule ModuleTraceur;

struct ITracable : IInterface {
    static constexpr TGUID IID = "{6B3C1E52-8E0A-4F1B-9C77-2D5A9E41B0C3}"_guid;
    virtual bool GetTraceActive() = 0;
    virtual void SetTraceActive(bool AValeur) = 0;
    virtual QString TracerAttributs(TCustomTraceur* ATraceur) = 0;
    virtual QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) = 0;
    // A paragraph "classe" named after the object's class, holding its
    // attributes and elements one level deeper; "" when tracing is off.
    virtual QString Tracer(bool AComplet, TCustomTraceur* ATraceur) = 0;
    virtual QString TraceDebug() = 0;
};

class TCustomTracable : public TObjetInterfacable, public ITracable {
    VSM_INTERFACES(TObjetInterfacable, ITracable)
public:
    explicit TCustomTracable(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}

    bool GetTraceActive() override { return FTraceActive; }
    void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }
    QString TracerAttributs(TCustomTraceur*) override { return QString(); }
    QString TracerElements(bool, TCustomTraceur*) override { return QString(); }
    QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    QString TraceDebug() override { return QString(); }

    // The trace of any tracable object: the objects that hold a TCustomTracable
    // for their switch build theirs the same way.
    static QString TracerObjet(ITracable* AObjet, const QString& ANomClasse, bool AComplet, TCustomTraceur* ATraceur);

private:
    bool FTraceActive = true;
};

} // namespace vsm
