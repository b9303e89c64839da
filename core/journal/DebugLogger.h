#pragma once
// Line loggers for developers. A logger writes text pieces and line ends to a
// text storage and repeats a stack of prefixes at the start of every line.
// The debug loggers keep every line in memory as UTF-8 (it can be dumped to a
// file) and copy each whole line to one second target: nothing, the debugger
// output, a message box or a memo. They can show nested blocks as arrows,
// XML-like nodes or YAML-like indentation, and restrict logging to tagged
// objects. Used from one thread at a time; never shown to users.

#include "core/meta/Flux.h"
#include "core/modules/Module.h"
#include "core/objects/ObjetInterfacable.h"
#include "platform/rtl/Format.h"

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <initializer_list>
#include <memory>

namespace vsm {

class TTextStorage {
public:
    TTextStorage() = default;
    virtual ~TTextStorage();
    TTextStorage(const TTextStorage&) = delete;
    TTextStorage& operator=(const TTextStorage&) = delete;

    virtual void clear() = 0;
    virtual void ad(const QString& aStr) = 0;
    // One blank.
    virtual void ad_() = 0;
    // Ends the line.
    virtual void adln() = 0;
};

class TNilStorage : public TTextStorage {
public:
    void clear() override {}
    void ad(const QString&) override {}
    void ad_() override {}
    void adln() override {}
};

// Each operation on storage 1, then on storage 2 (neither owned).
class TDualStorage : public TTextStorage {
public:
    TDualStorage(TTextStorage* AStorage1, TTextStorage* AStorage2) : FStorage1(AStorage1), FStorage2(AStorage2) {}
    void clear() override;
    void ad(const QString& aStr) override;
    void ad_() override;
    void adln() override;

protected:
    TTextStorage* FStorage1;
    TTextStorage* FStorage2;
};

class TStringStorage : public TTextStorage {
public:
    void clear() override { fBuffer.clear(); }
    void ad(const QString& aStr) override { fBuffer += aStr; }
    void ad_() override { fBuffer += u' '; }
    void adln() override { fBuffer += QStringLiteral("\r\n"); }
    const QString& AsString() const { return fBuffer; }

protected:
    QString fBuffer;
};

// Hands each ended line (without its line end) to flush. Each concrete class
// calls LivrerReste in its destructor so that a pending partial line is handed on.
class TStringBuffer : public TStringStorage {
public:
    void adln() override;
    virtual void flush(const QString& aStr) = 0;

protected:
    void LivrerReste();
};

class TDebugStorage : public TStringBuffer {
public:
    ~TDebugStorage() override { LivrerReste(); }
    void flush(const QString& aStr) override;
};

// The memo control a TMemoStorage writes to.
class IMemoJournal {
public:
    virtual ~IMemoJournal() = default;
    virtual void AjouterLigne(const QString& ALigne) = 0;
    virtual void DefilerALaFin() = 0;
};

class TMemoStorage : public TStringBuffer {
public:
    explicit TMemoStorage(IMemoJournal* AMemo) : FMemo(AMemo) {}
    ~TMemoStorage() override { LivrerReste(); }
    void flush(const QString& aStr) override;
    // Empties only the buffer, never the memo.
    void clear() override { fBuffer.clear(); }

private:
    IMemoJournal* FMemo;
};

// Each line in a message box "Debug log" (information).
class TDialogStorage : public TStringBuffer {
public:
    ~TDialogStorage() override { LivrerReste(); }
    void flush(const QString& aStr) override;
};

// UTF-8 bytes to a stream (not owned), never a byte-order mark.
class TUTF8StreamStorage : public TTextStorage {
public:
    explicit TUTF8StreamStorage(TFlux* AStream) : FStream(AStream) {}
    void clear() override;
    void ad(const QString& aStr) override;
    void ad_() override { ad(QStringLiteral(" ")); }
    void adln() override { ad(QStringLiteral("\r\n")); }

protected:
    TFlux* FStream;
};

class TMemStreamStorage : public TUTF8StreamStorage {
public:
    explicit TMemStreamStorage(TFluxMemoire* AStream) : TUTF8StreamStorage(AStream) {}
};

// Memory (every line) and a second target (whole lines); owns both.
class TDbgStorage : public TDualStorage {
public:
    TDbgStorage();
    ~TDbgStorage() override;
    // Written to both storages just before the next line end.
    void SetLineEnd(const QString& AFinLigne) { FLineEnd = AFinLigne; }
    void adln() override;
    // Frees the current second target (it hands on its pending text) and puts another.
    void RemplacerCible(std::unique_ptr<TTextStorage> ACible);
    TFluxMemoire& Memoire() { return FMemStream; }
    TTextStorage* Cible() const { return FStorage2; }

private:
    TFluxMemoire FMemStream;
    QString FLineEnd;
};

class TLogger {
public:
    // The logger owns the storage.
    explicit TLogger(TTextStorage* AStorage);
    virtual ~TLogger();
    TLogger(const TLogger&) = delete;
    TLogger& operator=(const TLogger&) = delete;

    // Clears the storage; the next text starts a new line.
    virtual void Clear();

    TLogger& ad(const QString& AStr);
    TLogger& ad(const char* AStr) { return ad(QString::fromUtf8(AStr)); }
    TLogger& ad(double AValeur);
    TLogger& ad(uint16_t AValeur);
    TLogger& ad(int32_t AValeur);
    TLogger& ad(uint32_t AValeur);
    TLogger& ad(bool AValeur);
    TLogger& ad_();
    template <class T>
    TLogger& ad_(const T& AValeur) {
        ad(AValeur);
        return ad_();
    }
    TLogger& adln();
    template <class T>
    TLogger& adln(const T& AValeur) {
        ad(AValeur);
        return adln();
    }
    TLogger& adfln(const QString& AFormat, std::initializer_list<TVarRec> AArguments);
    TLogger& PushPrefixe(const QString& APrefixe);
    TLogger& PopPrefixe();

    TTextStorage* Storage() const { return FStorage.get(); }

protected:
    void EcrirePrefixes();

private:
    bool FPrefixWritten = false;
    std::unique_ptr<TTextStorage> FStorage;
    QStringList FPrefixes;
};

// The shared logger that writes nothing; it is never destroyed by its users.
class TNilLogger : public TLogger {
public:
    static TNilLogger& Instance();
    void Clear() override {}

private:
    TNilLogger();
    ~TNilLogger() override;
    friend struct std::default_delete<TNilLogger>;
};

class TBaseDbgLogger : public TLogger {
public:
    TBaseDbgLogger();
    // Saves everything logged (UTF-8, no mark) to the file, replacing it;
    // a failure sends "Debug Logger : save to file failed" to the debugger output.
    void Dump(const QString& aFileName);
    void Silent();
    void ToDebugString();
    void ToDialog();
    void ToMemo(IMemoJournal* aMemo);
    // Everything logged so far, as UTF-8.
    QByteArray Contenu() const;

protected:
    TDbgStorage* FDbgStorage;
};

struct IIndentInterface : IInterface {
    static constexpr TGUID IID = "{0F4D8C21-7A3E-4B96-8E15-C2D9A6B71F40}"_guid;
};

class TDbgIndenter : public TBaseDbgLogger {
public:
    enum TypeIndentStyle : uint8_t { indArrow = 0, indXML = 1, indYAML = 2 };

    TDbgIndenter() = default;
    void IndentArrow() { FIndentStyle = indArrow; }
    void IndentXML() { FIndentStyle = indXML; }
    void IndentYAML() { FIndentStyle = indYAML; }
    TypeIndentStyle IndentStyle() const { return FIndentStyle; }

    // Opens a block; it closes when the last reference to the answer goes.
    IPtr<IIndentInterface> push(const QString& aStr);
    TLogger& log(const QString& aStr);
    TLogger& log_(const QString& aStr);
    TLogger& logln(const QString& aStr);
    // Closes the innermost block; nothing when none is open.
    void FermerBloc();
    int NombreBlocs() const { return int(FBlockNames.size()); }

private:
    QString FIndentStr;
    QStringList FBlockNames;
    TypeIndentStyle FIndentStyle = indArrow;
};

// Logging restricted to tagged objects: the forms with an object write only
// for a tagged one and otherwise answer the shared nil logger.
class TDbgTagLogger : public TDbgIndenter {
public:
    void Tag(const void* AKey) { FTaggedObjects.insert(AKey); }
    void Untag(const void* AKey) { FTaggedObjects.remove(AKey); }
    void ClearTags() { FTaggedObjects.clear(); }
    bool isTagged(const void* AKey) const { return FTaggedObjects.contains(AKey); }
    bool isNotTagged(const void* AKey) const { return !isTagged(AKey); }

    using TDbgIndenter::log;
    using TDbgIndenter::log_;
    using TDbgIndenter::logln;
    using TDbgIndenter::push;
    IPtr<IIndentInterface> push(const void* AKey, const QString& aStr);
    TLogger& log(const void* AKey, const QString& aStr);
    TLogger& log_(const void* AKey, const QString& aStr);
    TLogger& logln(const void* AKey, const QString& aStr);

private:
    QSet<const void*> FTaggedObjects;
};

class TDebugLogger : public TDbgTagLogger {};

// The process's debug logger (YAML style, silent second target), created on
// first use and freed at the end of the program.
TDebugLogger& DebugLogger();
extern const TModule ModuleDebugLogger;

} // namespace vsm
