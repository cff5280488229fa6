# bash completion for tavrel-cli                           -*- shell-script -*-

# The commands of tavrel-cli, each with its options. A new command is added here.
declare -gA _tavrel_cli_options=(
    [check]=""
    [diagnose]="--normal --abnormal --findings --json"
    [explain]="--normal --abnormal --sensory-normal --sensory-abnormal --onset-days --findings --json"
    [inspect]="--frame"
    [render]="-o --frame --normal --abnormal --findings"
    [save-findings]="--normal --abnormal --sensory-normal --sensory-abnormal --onset-days --patient --patient-id --side --examiner --exam-date --question --comment -o"
    [report]="--normal --abnormal --sensory-normal --sensory-abnormal --onset-days --patient --patient-id --side --examiner --exam-date --question --comment --findings -o --date"
)

# What -o writes, by command: the ending chooses the format.
declare -gA _tavrel_cli_outputs=(
    [render]='@(svg|png)'
    [save-findings]='json'
    [report]='@(pdf|html|txt)'
)

_tavrel_cli()
{
    local cur prev words cword
    _init_completion || return

    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "${!_tavrel_cli_options[*]} --help --version" -- "$cur"))
        return
    fi
    local command=${words[1]}
    [[ -n ${_tavrel_cli_options[$command]+known} ]] || return

    case $prev in
        --frame)
            # WIDTHxHEIGHT in pixels; the window's picture at its normal size is 1135x502.
            COMPREPLY=($(compgen -W "1135x502" -- "$cur"))
            return
            ;;
        -o | --output)
            _filedir "${_tavrel_cli_outputs[$command]}"
            return
            ;;
        --findings)
            _filedir json
            return
            ;;
        --date)
            # Any text; the report prints it as given.
            return
            ;;
        --normal | --abnormal | --sensory-normal | --sensory-abnormal)
            # A muscle's or a sensory response's name, which only the knowledge base knows.
            return
            ;;
        --onset-days)
            # Whole days from the onset of symptoms to the study.
            return
            ;;
        --side)
            COMPREPLY=($(compgen -W "left right both" -- "$cur"))
            return
            ;;
        --patient | --patient-id | --examiner | --exam-date | --question | --comment)
            # Free text (the date as YYYY-MM-DD), which the report prints.
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "${_tavrel_cli_options[$command]}" -- "$cur"))
        return
    fi
    _filedir txt
} &&
    complete -F _tavrel_cli tavrel-cli
