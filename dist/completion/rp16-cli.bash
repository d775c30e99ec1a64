# bash completion for rp16-cli: its commands, each command's options, serial
# ports, *.rp16 image files and *.csv tables. What a command takes is read
# from its own usage ("Usage: rp16-cli read PORT FILE [--trace LOG]", on as
# many lines as it needs), so the completion follows the rp16-cli it
# completes. Needs nothing from the bash-completion package.

# The words of rp16-cli's usage for COMMAND after its name (the overview's
# command names for none), in English whatever the locale.
_rp16_cli_usage()
{
    local cli=$1 command=$2
    if [[ -z $command ]]; then
        LC_ALL=C.UTF-8 "$cli" --help --lang 0 2>/dev/null |
            sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'
    else
        LC_ALL=C.UTF-8 "$cli" "$command" --help --lang 0 2>/dev/null |
            sed -n '/^Usage: /,/^$/p' | tr '\n' ' ' | sed "s/^Usage: [^ ]* $command//"
    fi
}

# Serial ports: the stable names under /dev/serial/by-id, then USB serial
# adapters and modems; a path being typed completes as a file.
_rp16_cli_ports()
{
    local cur=$1 port
    if [[ $cur == */* ]]; then
        compopt -o filenames 2>/dev/null
        COMPREPLY+=($(compgen -f -- "$cur"))
        return
    fi
    for port in /dev/serial/by-id/* /dev/ttyUSB* /dev/ttyACM*; do
        [[ -e $port && $port == "$cur"* ]] && COMPREPLY+=("$port")
    done
}

# Files ending in one of the extensions, and folders to go into.
_rp16_cli_files()
{
    local cur=$1 pattern=$2
    compopt -o filenames 2>/dev/null
    if [[ -n $pattern ]]; then
        COMPREPLY+=($(compgen -d -- "$cur") $(compgen -f -X "!$pattern" -- "$cur"))
    else
        COMPREPLY+=($(compgen -f -- "$cur"))
    fi
}

# What to offer for an argument named PLACEHOLDER in the usage line.
_rp16_cli_value()
{
    local placeholder=$1 cur=$2 positional=$3
    case $placeholder in
        PORT) _rp16_cli_ports "$cur" ;;
        CSV) _rp16_cli_files "$cur" '*.@(csv|CSV)' ;;
        DIR) compopt -o filenames 2>/dev/null; COMPREPLY+=($(compgen -d -- "$cur")) ;;
        CHANNEL) COMPREPLY+=($(compgen -W '{1..16}' -- "$cur")) ;;
        COLUMN) COMPREPLY+=($(compgen -W '{1..7}' -- "$cur")) ;;
        FILE | IMAGE | A | B)
            # An image as an argument; a file an option writes (a log) is
            # any file.
            if [[ $positional == yes ]]; then
                _rp16_cli_files "$cur" '*.@(rp16|RP16)'
            else
                _rp16_cli_files "$cur" ''
            fi
            ;;
        LOG) _rp16_cli_files "$cur" '' ;;
    esac
}

_rp16_cli()
{
    local cli=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    shopt -s extglob

    # The command: the first word that is no option (nor the value of --lang).
    local i command= start=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            --lang) ((i++)) ;;
            -*) ;;
            *) command=${COMP_WORDS[i]}; start=$i; break ;;
        esac
    done
    if [[ $prev == --lang ]]; then
        COMPREPLY=($(compgen -W '0 1 2 en de zh' -- "$cur"))
        return
    fi
    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '--help --version --lang' -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$(_rp16_cli_usage "$cli" '') help" -- "$cur"))
        fi
        return
    fi
    if [[ $command == help ]]; then
        ((COMP_CWORD == start + 1)) && COMPREPLY=($(compgen -W "$(_rp16_cli_usage "$cli" '')" -- "$cur"))
        return
    fi

    local usage word placeholders=() options=() takes_value=()
    usage=$(_rp16_cli_usage "$cli" "$command") || return
    # "PORT FILE [--backup-dir DIR] [--no-backup]": the placeholders before
    # the first bracket, then the options and the values they take.
    for word in ${usage//[\[\]]/ }; do
        if [[ $word == --* ]]; then
            options+=("$word")
        elif ((${#options[@]} == 0)); then
            placeholders+=("$word")
        else
            takes_value+=("${options[-1]}=$word")
        fi
    done

    # The value of an option that takes one.
    local entry
    for entry in "${takes_value[@]}"; do
        if [[ $prev == "${entry%%=*}" ]]; then
            _rp16_cli_value "${entry#*=}" "$cur" no
            return
        fi
    done
    if [[ $cur == -* && $cur != - ]]; then
        COMPREPLY=($(compgen -W "${options[*]} --help --lang" -- "$cur"))
        return
    fi

    # Which positional argument is being typed: count the words before it,
    # leaving out options and their values.
    local n=0 value
    for ((i = start + 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word == --lang ]]; then
            ((i++))
            continue
        fi
        value=no
        for entry in "${takes_value[@]}"; do
            [[ $word == "${entry%%=*}" ]] && value=yes
        done
        if [[ $value == yes ]]; then
            ((i++))
        elif [[ $word != -* || $word == - ]]; then
            ((n++))
        fi
    done
    ((n < ${#placeholders[@]})) && _rp16_cli_value "${placeholders[n]}" "$cur" yes
}

complete -F _rp16_cli rp16-cli
